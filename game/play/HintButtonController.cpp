/*
 * Flips the shared screen-state variable between the hint popup and the game, judging by the state
 * manager's active state and not by the value last written to the variable.
 */
#include "game/play/HintButtonController.h"

#include <string_view>

#include "platform/log/Log.h"

namespace Crossword {

namespace {
constexpr std::string_view kHintPopupState = "popup_hint";
constexpr std::string_view kGameState = "game";
}  // namespace

void HintButtonController::ToggleHintButton() {
    if (!activeUIState || !guiStateManager) {
        Engine::Log::Error("HintButtonController needs activeUIState and guiStateManager.");
        return;
    }
    const bool popupShown = guiStateManager->activeState == kHintPopupState;
    activeUIState->SetValue(std::string(popupShown ? kGameState : kHintPopupState));
}

}  // namespace Crossword
