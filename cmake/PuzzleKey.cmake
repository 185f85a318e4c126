# The puzzle key text: 16 decimal digits, the key and IV of the shipped puzzle texts.
# Its default comes from content/puzzle-key.txt; it is passed to the code as a compile
# definition and is never logged.
file(STRINGS ${CMAKE_SOURCE_DIR}/content/puzzle-key.txt _key_default LIMIT_COUNT 1 REGEX "^[0-9]+$")
set(BULMACA_PUZZLE_KEY "${_key_default}" CACHE STRING "Puzzle key text (16 decimal digits)")
if(NOT BULMACA_PUZZLE_KEY MATCHES "^[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]$")
  message(FATAL_ERROR "BULMACA_PUZZLE_KEY must be exactly 16 decimal digits")
endif()

# The password of the enciphered puzzle-pack archive (the zip pack loader). A setting like the key
# above, with its default in content/pack-archive-password.txt; never logged.
file(STRINGS ${CMAKE_SOURCE_DIR}/content/pack-archive-password.txt _archive_default LIMIT_COUNT 1)
set(BULMACA_PACK_ARCHIVE_PASSWORD "${_archive_default}" CACHE STRING "Password of the puzzle-pack archive")
if(BULMACA_PACK_ARCHIVE_PASSWORD STREQUAL "" OR BULMACA_PACK_ARCHIVE_PASSWORD MATCHES "[\"\\\\]")
  message(FATAL_ERROR "BULMACA_PACK_ARCHIVE_PASSWORD must be set and hold no quote or backslash")
endif()
