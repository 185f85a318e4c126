/*
 * Keeps a puzzle's solving time as the stored value read at the start plus the seconds counted in
 * this scene, and writes the sum back as a whole. OnStart decides if counting happens at all;
 * OnUpdate, the pause and quit callbacks, OnDestroy and the solve handler then store through
 * Flush. Flush does nothing while running_ is false, so it has to come before that flag is
 * cleared.
 */
#include "game/play/PlayTimeTracker.h"

#include <cmath>

#include "game/content/PlayTimeKeys.h"
#include "game/content/SaveLoadManager.h"
#include "platform/app/Application.h"
#include "platform/engine/Time.h"

namespace Crossword {

void PlayTimeTracker::OnCreate() {
    if (GridManager* grid = gridManager.Get()) solvedSub_ = grid->OnPuzzleSolved.Add([this] { HandlePuzzleSolved(); });
    pauseId_ = Engine::Application::PauseCallbacks().Add([this] {
        Flush();
        paused_ = true;
    });
    resumeId_ = Engine::Application::ResumeCallbacks().Add([this] { paused_ = false; });
    quitId_ = Engine::Application::QuitCallbacks().Add([this] { Flush(); });
}

void PlayTimeTracker::OnStart() {
    const GridManager* grid = gridManager.Get();
    const InGameManager* manager = inGameManager.Get();
    SaveLoadManager* store = SaveLoadManager::Instance();
    // Returning here leaves running_ false, so the bases, still 0, are not flushed over times
    // already stored.
    if (!gameState || !grid || !manager || !store || !grid->isGridGenerated || manager->PuzzleSolved()) return;
    auto& file = SaveLoadManager::FileStore();
    // Read once. Flush writes base plus session, so flushing twice at 120 + 5 stores 125 both
    // times.
    basePuzzle_ = file.GetFloat(PlayTimeKeys::Puzzle(gameState->activePuzzleId), 0.0f, store->storeSettings);
    baseTotal_ = file.GetFloat(PlayTimeKeys::Total, 0.0f, store->storeSettings);
    running_ = true;
}

void PlayTimeTracker::OnUpdate() {
    if (!running_ || paused_) return;
    session_ += Engine::Time::DeltaTime();
    // Once a second into the cached copy, so any save of the file carries the time.
    if (std::floor(session_) > flushedWhole_) Flush();
}

void PlayTimeTracker::OnDestroy() {
    Flush();
    running_ = false;
    const auto remove = [](Engine::CallbackList& list, std::optional<Engine::CallbackList::Id>& id) {
        if (id) list.Remove(*id);
        id.reset();
    };
    remove(Engine::Application::PauseCallbacks(), pauseId_);
    remove(Engine::Application::ResumeCallbacks(), resumeId_);
    remove(Engine::Application::QuitCallbacks(), quitId_);
}

void PlayTimeTracker::Flush() {
    if (!running_ || !gameState) return;
    SaveLoadManager* store = SaveLoadManager::Instance();
    if (!store) return;
    // After a flush at 4.6 this is 4, so the next one from OnUpdate comes when session_ reaches 5.
    flushedWhole_ = std::floor(session_);
    auto& file = SaveLoadManager::FileStore();
    const auto seconds = static_cast<float>(session_);
    file.SetFloat(PlayTimeKeys::Puzzle(gameState->activePuzzleId), basePuzzle_ + seconds, store->storeSettings);
    file.SetFloat(PlayTimeKeys::Total, baseTotal_ + seconds, store->storeSettings);
}

void PlayTimeTracker::HandlePuzzleSolved() {
    if (!running_ || !gameState) return;
    Flush();
    running_ = false;
    SaveLoadManager* store = SaveLoadManager::Instance();
    if (!store) return;
    auto& file = SaveLoadManager::FileStore();
    const Store::Settings& settings = store->storeSettings;
    const float puzzle = basePuzzle_ + static_cast<float>(session_);
    file.SetFloat(PlayTimeKeys::CompletedSum, file.GetFloat(PlayTimeKeys::CompletedSum, 0.0f, settings) + puzzle,
                  settings);
    file.SetInt(PlayTimeKeys::CompletedCount, file.GetInt(PlayTimeKeys::CompletedCount, 0, settings) + 1, settings);
    // The default of 0 could never be beaten, so a missing key must count as a new shortest time.
    if (!file.KeyExists(PlayTimeKeys::Shortest, settings) ||
        puzzle < file.GetFloat(PlayTimeKeys::Shortest, 0.0f, settings))
        file.SetFloat(PlayTimeKeys::Shortest, puzzle, settings);
}

}  // namespace Crossword
