# The puzzle key text: 16 decimal digits, the key and IV of the shipped puzzle texts.
# Its default comes from content/puzzle-key.txt; it is passed to the code as a compile
# definition and is never logged.
file(STRINGS ${CMAKE_SOURCE_DIR}/content/puzzle-key.txt _key_default LIMIT_COUNT 1 REGEX "^[0-9]+$")
set(BULMACA_PUZZLE_KEY "${_key_default}" CACHE STRING "Puzzle key text (16 decimal digits)")
if(NOT BULMACA_PUZZLE_KEY MATCHES "^[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]$")
  message(FATAL_ERROR "BULMACA_PUZZLE_KEY must be exactly 16 decimal digits")
endif()
