/*
 * Flips the manager between wise and quick on a press, dropping presses that come too soon by a
 * timer advanced each frame, and takes the icon from the manager's mode rather than from a copy
 * kept here.
 */
#include "game/play/ModeButtonController.h"

#include "platform/engine/Time.h"

namespace Crossword {

void ModeButtonController::OnStart() {
    ShowModeIcon();
    firstSwitchAllowed = true;
}

void ModeButtonController::OnUpdate() { sinceLastSwitch += Engine::Time::DeltaTime(); }

void ModeButtonController::SwitchGameMode() {
    // The flag lets the first press through even before two seconds have been counted.
    if (sinceLastSwitch < SwitchInterval && !firstSwitchAllowed) return;
    firstSwitchAllowed = false;
    if (InGameManager* manager = inGameManager.Get()) {
        const bool wise = manager->gameMode == InGameManager::GameMode::wise;
        manager->SetGameMode(wise ? InGameManager::GameMode::quick : InGameManager::GameMode::wise, true);
    }
    ShowModeIcon();
    sinceLastSwitch = 0.0f;
}

void ModeButtonController::ShowModeIcon() {
    UI::Image* icon = buttonIcon.Get();
    InGameManager* manager = inGameManager.Get();
    if (!icon || !manager) return;
    icon->SetSprite(manager->gameMode == InGameManager::GameMode::wise ? wiseIcon : quickIcon);
}

}  // namespace Crossword
