#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Slider.h"

namespace Crossword {

// Moves the game on from the start-up scene: loads "Menu" in the background as soon as its scene
// starts.
//
// The start-up scene "Intro" (the first scene) holds, in this order:
//   1. the save manager (`SaveLoadManager`, persistent; a copy made by a reload of "Intro" destroys
//      itself), so that the save is cached before anything reads it;
//   2. `OldSaveConverter` with its converters `OldSaveConverter_1_1` (its `readCellValues` set) and
//      `OldSaveConverter_1_2_1`, listed in that order, and `gameState` set to the run's game state;
//   3. `SceneLoader`;
//   4. `GameInitiator`, whose `packManager` is a `PackManager` on an object of its own (its
//      `puzzlePackDataList` set to the shared pack list).
// A converted save reloads "Intro"; the loader of the new scene then loads "Menu". "Menu" and "Game"
// need none of these components: their managers reach the save through `SaveLoadManager::Instance()`.
class SceneLoader : public Engine::Component {
    ENGINE_COMPONENT(SceneLoader)

public:
    static constexpr std::string_view MenuSceneName = "Menu";

    // The loading screen's bar; nothing reads or moves it.
    Engine::Ref<UI::Slider> progressBar;

    // First step: asks for "Menu" in the background (it replaces this scene when loaded), then waits
    // one frame; second step: ends.
    Engine::Routine LoadMenuRoutine();
    // The listener of the save manager's `OnSyncComplete`, which nothing raises.
    void OnSyncCompleted();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    // Removed when the loader goes: the save manager outlives every scene.
    Engine::ScopedSubscription syncComplete_;
};

}  // namespace Crossword
