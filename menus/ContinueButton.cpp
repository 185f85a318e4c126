/*
 * Shows the shared state's continue pack and puzzle, and starts that puzzle on a click.
 * UpdateButton fills the text and bar from the state, while SetCompletedState swaps the panels and
 * sets the flag that blocks OnClick. The state's continue fields must be filled before an update,
 * otherwise it logs an error and leaves the label as it was.
 */
#include "menus/ContinueButton.h"

#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/log/Log.h"
#include "platform/text/Strings.h"
#include "platform/tween/Tween.h"

namespace Crossword {

void ContinueButton::OnStart() { UpdateButton(); }

void ContinueButton::UpdateButton() {
    if (!gameState) {
        Engine::Log::Error("[ContinueButton] gameState is not set");
        return;
    }
    const std::shared_ptr<PuzzlePackData> pack = gameState->continuePackData;
    if (!pack) {
        Engine::Log::Error("[ContinueButton] no continue pack: " + gameState->continuePack);
        return;
    }
    // The number is the part after the first dash: "tr_pp_1-1" splits into "tr_pp_1" and "1". It
    // serves both as the visible number and as the key into the pack's progress list.
    const std::vector<std::string> parts = Text::Split(gameState->continuePuzzleId, '-');
    // A damaged identifier without a number shows an empty number rather than reading past the parts.
    const std::string number = parts.size() > 1 ? parts[1] : std::string();
    if (auto* label = puzzleText.Get()) label->SetText("Paket " + pack->packName + " - Bulmaca " + number);
    if (auto* fill = progressFill.Get()) {
        const auto it = pack->puzzleProgressList.find(number);
        // A puzzle without a progress entry shows an empty bar.
        fill->SetFillAmount(it == pack->puzzleProgressList.end() ? 0.0f : it->second);
    }
}

void ContinueButton::SetCompletedState(bool completed) {
    showsCompleted_ = completed;
    Engine::Log::Info(completed ? "All Completed" : "None Completed");
    if (auto* panel = puzzleAvailablePanel.Get()) panel->SetActive(!completed);
    if (auto* panel = puzzleCompletedPanel.Get()) panel->SetActive(completed);
}

void ContinueButton::OnClick() {
    if (showsCompleted_) return;
    if (!gameState) {
        Engine::Log::Error("[ContinueButton] gameState is not set");
        return;
    }
    // The choice goes into the shared state before the load starts, since the routine passes on
    // only the scene's name.
    gameState->SetActivePackPuzzle(gameState->continuePack, gameState->continuePuzzleId);
    StartRoutine(LoadSceneRoutine("Game"));
}

// The name is taken by value so that the coroutine keeps its own copy across the wait.
Engine::Routine ContinueButton::LoadSceneRoutine(std::string sceneName) {
    if (auto* manager = guiStateManager.Get()) manager->SetState("loading");
    // Waiting a frame lets the loading state take effect before the load begins.
    co_await Engine::Wait::NextFrame();
    Tween::KillAll(false);
    if (Engine::World* world = GetWorld()) world->LoadSceneAsync(sceneName);
}

}  // namespace Crossword
