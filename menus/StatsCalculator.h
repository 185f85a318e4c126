#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/content/GameState.h"
#include "game/content/SaveLoadManager.h"
#include "game/content/Stats.h"
#include "platform/time/DateTime.h"

namespace Crossword::UI {

// The statistics screen's figures, from the save: a puzzle counts as started once its progress has been
// saved (the play screen saves it from the first letter typed) and as completed above 0.999; the times
// are the solving seconds the play screen adds up.
class StatsCalculator {
public:
    struct Figures {
        // One entry a started puzzle, packs and daily puzzles alike.
        std::vector<float> progress;
        double totalSeconds = 0.0;
        double completedSeconds = 0.0;
        std::int32_t completedTimedCount = 0;
        std::optional<double> shortestSeconds;
    };

    // Every pack of `state` and every month of daily puzzles from August 2023 to `today`.
    static Figures Read(SaveLoadManager& save, const GameState& state, const Engine::DateTime& today);
    static Stats Compute(const Figures& figures);
    // Whole seconds in Turkish: "1 sa 3 dk", "12 dk 5 sn", "45 sn"; "-" when there is none.
    static std::string FormatDuration(std::optional<double> seconds);
};

}  // namespace Crossword::UI
