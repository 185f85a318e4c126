#pragma once

#include <string>
#include <string_view>

namespace Crossword::PlayTimeKeys {

// Solving time, kept in the save file "userdata" beside the puzzle records. Seconds as floats; the play
// screen adds them up while an unfinished puzzle is in play, the statistics screen reads them.

// Seconds spent on one puzzle so far; kept after it is solved.
inline std::string Puzzle(std::string_view puzzleId) { return "pt;" + std::string(puzzleId); }
// Every second spent solving, finished or not.
inline constexpr std::string_view Total = "playTimeTotal";
// The sum of the solving times of the solved puzzles, and how many solved puzzles it counts.
inline constexpr std::string_view CompletedSum = "playTimeCompletedSum";
inline constexpr std::string_view CompletedCount = "playTimeCompletedCount";
// The shortest solving time of a solved puzzle; absent until one is solved.
inline constexpr std::string_view Shortest = "playTimeShortest";

}  // namespace Crossword::PlayTimeKeys
