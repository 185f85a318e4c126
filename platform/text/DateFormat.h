#pragma once

#include <string>
#include <string_view>

namespace Text {

// Dates shown to the player, in Turkish (tr-TR) whatever the process locale. Patterns use the game's
// custom date-format letters: "d", "dd", "ddd", "dddd" (day name), "M" ... "MMMM" (month name), "yy",
// "yyyy", "H", "HH", "m", "mm", "s", "ss"; text in '...' or "..." and after "\" is literal, and so is
// every other character.
// Gives "" and logs a warning for a day that does not exist (13th month, 30 February, year 0).
std::string FormatDateTr(std::string_view pattern, int year, int month, int day, int hour = 0, int minute = 0,
                         int second = 0);

// The ICU pattern the game's pattern stands for ("dd MMMM dddd" -> "dd MMMM EEEE"). A lone "y" (year
// modulo 100 without padding) has no ICU letter and comes out as the quoted number for `year`.
std::string ToIcuDatePattern(std::string_view pattern, int year = 0);

}  // namespace Text
