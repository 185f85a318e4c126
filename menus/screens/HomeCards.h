#pragma once

#include <string>
#include <vector>

#include "menus/ActiveBookButton.h"
#include "menus/ContinueButton.h"
#include "menus/DailyStreakController.h"
#include "menus/DailyStreakManager.h"
#include "menus/PuzzlePackButton.h"
#include "menus/PuzzlePackSelectionButton.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace MenuScreens {

// The home screen's cards below the daily strip: the streak and the continue button here, the active
// book and the pack card in HomePackCards; both fill the same parts.
class HomeCards {
public:
    struct Parts {
        Engine::Ref<DailyStreakManager> streak;
        Engine::Ref<Crossword::ContinueButton> continueButton;
        Engine::Ref<ActiveBookButton> activeBook;
        // Shown while puzzles remain / once every puzzle is completed.
        Engine::Ref<Engine::Object> packContainer;
        Engine::Ref<Engine::Object> packContainerCompleted;
        Engine::Ref<Crossword::PuzzlePackButton> packButton;
        // One per pack of `packIds`, in that order; the scene gives each its pack.
        std::vector<Engine::Ref<Crossword::PuzzlePackSelectionButton>> packSelections;
    };

    static constexpr float StreakHeight = 120.0f;
    static constexpr float ContinueHeight = 170.0f;
    static constexpr float BookHeight = 320.0f;
    static constexpr float PacksHeight = 330.0f;

    static void BuildStreak(Engine::Object& parent, float top, Parts& parts);
    static void BuildContinue(Engine::Object& parent, float top, Parts& parts);
    // The active book and the pack card share the pack area.
    static void BuildPackArea(Engine::Object& parent, float top, const std::vector<std::string>& packIds, Parts& parts);

private:
    static void BuildActiveBook(Engine::Object& area, Parts& parts);
    static void BuildPackCard(Engine::Object& area, const std::vector<std::string>& packIds, Parts& parts);
};

}  // namespace MenuScreens
