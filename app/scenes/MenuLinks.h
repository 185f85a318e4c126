#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/content/GameState.h"
#include "menus/GameManager.h"
#include "menus/PacksBackButton.h"
#include "menus/PuzzlePackSelectionButton.h"
#include "platform/app/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/variables/Variable.h"
#include "toolkit/screens/GUIStateManager.h"
#include "toolkit/widgets/DockManager.h"
#include "toolkit/widgets/PageManager.h"

namespace App {

// The menu scene's links across layers that need a start and listeners of their own: it gives the pack
// card's buttons their packs once the game manager has loaded them, shows the pack pages' first page or
// reopens the pack of the puzzle the player comes back from, turns `selectedUIState` into states, opens the selected
// pack for "puzzle_select", and writes the save to disk at the end of the menu's start and on pause and quit.
// `gameState` and `selectedUIState` outlive the scene.
class MenuLinks : public Engine::Component {
    ENGINE_COMPONENT(MenuLinks)
public:
    Engine::Ref<Crossword::GameManager> gameManager;
    Crossword::GameState* gameState = nullptr;
    Engine::Ref<::GUIStateManager> states;
    Engine::Ref<Tarvel::TavUI::PageManager> lobbyPages;
    Engine::Ref<Tarvel::TavUI::PageManager> packPages;
    Engine::Ref<Tarvel::TavUI::DockManager> dock;
    // The puzzle list's page; shown again to re-read the selected pack.
    Engine::Ref<Engine::Object> puzzleList;
    Engine::Ref<PacksBackButton> backButton;
    std::vector<std::pair<std::string, Engine::Ref<Crossword::PuzzlePackSelectionButton>>> packSelections;
    Variables::StringVariable* selectedUIState = nullptr;

    // Shows the selected pack's puzzles when its page is already shown (a hidden page reads them when
    // it is shown).
    void RefreshPuzzleList();
    // Slides the pack list's back button in or out; repeating a call changes nothing.
    void ShowBackButton(bool shown);
    // Turns the lobby to the selected pack's puzzle list.
    void OpenSelectedPack();
    // Writes the cached save to disk.
    static void Save();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnStateChange(const std::string& newState);
    Engine::Routine SaveAtEndOfStart();
    Engine::Routine BackToLobby();

    Engine::ScopedSubscription selectedState_;
    Engine::ScopedSubscription stateChange_;
    Engine::CallbackList::Id pauseId_ = 0;
    Engine::CallbackList::Id quitId_ = 0;
};

}  // namespace App
