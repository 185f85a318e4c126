#pragma once

#include <string_view>

#include "game/content/GameState.h"

namespace Crossword::UI {

// What the pack and puzzle lists ask of the menu's game manager. The manager implements it and hands
// itself to the lists; it must outlive them (both belong to the menu scene).
class MenuGameManagerHooks {
public:
    virtual ~MenuGameManagerHooks() = default;
    // The shared game state; none while the manager has none.
    virtual GameState* GetGameState() = 0;
    // Makes the pack the selected one, loads its progress and turns the pack pages to the puzzle list.
    virtual void SetMenuSelectedPackId(std::string_view packId) = 0;
    // Shows the screen state "popup_locked_puzzle_pack".
    virtual void DisplayLockedPackPopup() = 0;
    // Makes the selected puzzle the active one and loads the game scene.
    virtual void ActivateGameFromPacks() = 0;
};

}  // namespace Crossword::UI
