#pragma once

#include <optional>

#include "game/content/GameState.h"
#include "game/play/GridManager.h"
#include "game/play/InGameManager.h"
#include "platform/app/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Crossword {

// Adds up the solving time of the active puzzle while it is in play and not complete, under the keys of
// PlayTimeKeys in the save store's cached copy (written to disk with the progress saves). It pauses
// while the program is in the background and stops when the puzzle is solved, when the solve is counted
// into the completed sum, count and shortest time.
//
// Scene order: created before the in-game manager (its solve and pause handlers then run before the
// manager writes the save file) and started after it (a puzzle opened complete is never timed).
class PlayTimeTracker : public Engine::Component {
    ENGINE_COMPONENT(PlayTimeTracker)
public:
    GameState* gameState = nullptr;
    Engine::Ref<GridManager> gridManager;
    Engine::Ref<InGameManager> inGameManager;

    bool IsRunning() const { return running_ && !paused_; }
    // This scene's seconds on the puzzle.
    double SessionSeconds() const { return session_; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Flush();
    void HandlePuzzleSolved();

    bool running_ = false;
    bool paused_ = false;
    double session_ = 0.0;
    double flushedWhole_ = 0.0;
    float basePuzzle_ = 0.0f;
    float baseTotal_ = 0.0f;
    Engine::ScopedSubscription solvedSub_;
    std::optional<Engine::CallbackList::Id> pauseId_;
    std::optional<Engine::CallbackList::Id> resumeId_;
    std::optional<Engine::CallbackList::Id> quitId_;
};

}  // namespace Crossword
