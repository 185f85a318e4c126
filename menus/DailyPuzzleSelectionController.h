#pragma once

#include <vector>

#include "menus/DailyPuzzleButton.h"
#include "menus/GameManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Label.h"
#include "toolkit/screens/GUIStateManager.h"

namespace Crossword::UI {

// The screen "daily_puzzle_select": the selected day's date and its three daily puzzles. Every enabling
// reads the selected date and the month's progress anew; the game state and the screen-state manager
// are the game manager's.
class DailyPuzzleSelectionController : public Engine::Component {
    ENGINE_COMPONENT(DailyPuzzleSelectionController)
public:
    Engine::DateTime activeDate;
    Engine::Ref<GameManager> gameManager;
    // Not used: the game manager's is.
    Engine::Ref<::GUIStateManager> guiStateManager;
    Engine::Ref<::UI::Label> dateText;
    Engine::Ref<::UI::Label> dayText;
    std::vector<Engine::Ref<DailyPuzzleButton>> buttons;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    GameState* State() const;
    // The selected date; today, with a warning, when none was selected.
    Engine::DateTime SelectedDate() const;
    void RefreshPuzzleButtons();
    void OnPuzzleButtonClicked(int index);

    std::vector<Engine::ScopedSubscription> buttonClicks_;
};

}  // namespace Crossword::UI
