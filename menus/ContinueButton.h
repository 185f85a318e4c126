#pragma once

#include <string_view>

#include "game/content/GameState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "toolkit/screens/GUIStateManager.h"

namespace Crossword {

// The home screen's button for the puzzle to continue: its name and progress, or a completed panel
// once every puzzle is done. `gameState` is the shared state and outlives the scene.
class ContinueButton : public Engine::Component {
    ENGINE_COMPONENT(ContinueButton)
public:
    Engine::Ref<::GUIStateManager> guiStateManager;
    Engine::Ref<::UI::Label> puzzleText;
    GameState* gameState = nullptr;
    // Optional.
    Engine::Ref<::UI::Image> progressFill;
    Engine::Ref<Engine::Object> puzzleAvailablePanel;
    Engine::Ref<Engine::Object> puzzleCompletedPanel;

    void UpdateButton();
    void SetCompletedState(bool completed);
    // Starts the continue puzzle; nothing while the completed panel is shown.
    void OnClick();
    bool ShowsCompleted() const { return showsCompleted_; }

    // Shows "loading", waits a frame, stops every tween without completing it and loads the scene in
    // the background.
    Engine::Routine LoadSceneRoutine(std::string sceneName);

protected:
    void OnStart() override;

private:
    bool showsCompleted_ = false;
};

}  // namespace Crossword
