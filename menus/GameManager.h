#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/content/GameState.h"
#include "menus/ContinueButton.h"
#include "menus/MenuGameManagerHooks.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/time/DateTime.h"
#include "toolkit/screens/GUIStateManager.h"
#include "toolkit/widgets/DockManager.h"
#include "toolkit/widgets/PageManager.h"

namespace Crossword {

// The menu scene's controller. When the scene starts it fills the shared state (packs, saved
// counters, days played, pack progress) and chooses the puzzle to continue; afterwards it records the
// selected pack, turns the pack pages and starts puzzles in the game scene. `gameState` outlives the
// scene; the pack and puzzle lists hold this manager as their hooks and belong to the same scene.
class GameManager : public Engine::Component, public UI::MenuGameManagerHooks {
    ENGINE_COMPONENT(GameManager)
public:
    GameState* gameState = nullptr;
    Engine::Ref<::GUIStateManager> guiStateManager;
    bool hasCompletedAllPacks = false;
    Engine::Ref<ContinueButton> continueButton;
    Engine::Ref<Engine::Object> packContainer;
    Engine::Ref<Engine::Object> packContainerCompleted;
    Engine::Ref<Tarvel::TavUI::PageManager> lobbyPageManager;
    Engine::Ref<Tarvel::TavUI::PageManager> packPageManager;
    Engine::Ref<Tarvel::TavUI::DockManager> dockManager;
    // Called after the selected pack has changed; may be empty.
    std::function<void()> OnMenuSelectedPackChange;

    void InitState();
    void TryToSelectCurrentPuzzle(bool updateButton);
    void SetCompletedAllPuzzles(bool completed);
    std::shared_ptr<PuzzlePackData> GetPuzzlePackById(std::string_view packId) const;
    void OnClickActiveBookButton();
    void SetMenuSelectedPackIdInstant(std::string_view packId);
    void ActivateGameFromDailyPuzzles(const Engine::DateTime& date, int kind);
    void DisplayLockedPackPopup() override;
    void QuitGame();

    // MenuGameManagerHooks
    GameState* GetGameState() override { return gameState; }
    void SetMenuSelectedPackId(std::string_view packId) override;
    void ActivateGameFromPacks() override;

    // The remote configuration's ready event; nothing to do.
    void OnRemoteConfigReady();
    // Shows "loading", waits a frame, stops every tween without completing it and loads the scene in
    // the background; does not wait for the load.
    Engine::Routine LoadSceneRoutine(std::string sceneName);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void SelectPack(std::string_view packId);

    Engine::ScopedSubscription remoteConfigReady_;
};

}  // namespace Crossword
