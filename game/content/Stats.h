#pragma once

#include <cstdint>
#include <string>

namespace Crossword {

// The figures of the statistics screen, as the content holds them; nothing computes them.
struct Stats {
    std::int32_t totalPlayed = 0;
    std::int32_t totalCompleted = 0;
    std::int32_t completeRatio = 0;  // a percentage
    std::string totalPlayTime;
    std::string shortestCompleteTime;
    std::string averagePlayTime;
};

}  // namespace Crossword
