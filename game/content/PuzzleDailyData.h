#pragma once

#include <cstdint>
#include <string>

namespace Crossword {

// A daily-puzzle description of an older content layout. Nothing reads it: daily puzzles come from
// `PuzzlePackData` descriptions of type Daily.
struct PuzzleDailyData {
    std::string id;
    std::int32_t puzzleCount = 0;
    std::int32_t addedYear = 0;
    std::int32_t addedMonth = 0;
    std::int32_t addedDay = 0;
};

}  // namespace Crossword
