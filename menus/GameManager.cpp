/*
 * Prepares the shared game state for the menu and sends the player from there into the game scene.
 * At scene start InitState loads the packs, copies the saved values and reads pack progress;
 * TryToSelectCurrentPuzzle then settles the puzzle to continue and refreshes the button. Later
 * calls write the selected pack or the active puzzle into the same state before turning a page or
 * loading the scene. Methods that need the state log an error and stop when it is null.
 */
#include "menus/GameManager.h"

#include <algorithm>
#include <vector>

#include "game/content/Completion.h"
#include "game/content/SaveLoadManager.h"
#include "platform/app/Application.h"
#include "platform/engine/World.h"
#include "platform/log/Log.h"
#include "platform/tween/Tween.h"
#include "services/RemoteConfigManager.h"

namespace Crossword {

namespace {

// These stand in when no continue pack or puzzle has been saved. The puzzle's identifier begins
// with that of its pack, so the two should change together.
constexpr std::string_view DefaultContinuePack = "tr_pp_1";
constexpr std::string_view DefaultContinuePuzzle = "tr_pp_1-1";
// The stored days kept before today is added: at most seven days in all.
constexpr std::size_t KeptPlayedDates = 6;

}  // namespace

void GameManager::OnCreate() {
    Engine::Application::SetTargetFrameRate(60);
    Engine::Application::SetKeepScreenAwake(true);
    // Without a configuration manager there is no subscription, and the rest of the menu does not
    // depend on it.
    if (RemoteConfigManager* config = RemoteConfigManager::Instance()) {
        remoteConfigReady_ = config->onRemoteConfigInitialized.Add([this] { OnRemoteConfigReady(); });
    }
}

void GameManager::OnDestroy() { remoteConfigReady_.Remove(); }

void GameManager::OnStart() {
    // The state has to be filled first, because choosing a puzzle reads the continue identifiers
    // and the progress loaded here.
    InitState();
    TryToSelectCurrentPuzzle(true);
}

void GameManager::OnRemoteConfigReady() {}

void GameManager::InitState() {
    if (!gameState) {
        // Nothing below can work without the state.
        Engine::Log::Error("Error! gameState is null!");
        return;
    }
    Engine::Log::Info("gameState: " + std::string(GameState::ResourcePath));
    GameState& state = *gameState;
    // The packs come first, since finding the continue pack and loading progress below both work
    // on them.
    state.SetPuzzlePackDataArray(PuzzlePackData::LoadFolder(PuzzlePackData::Folder));

    SaveLoadManager* save = SaveLoadManager::Instance();
    // A missing save manager is not fatal: every value below has a fallback, and the played dates
    // are simply not saved.
    if (!save) Engine::Log::Error("[GameManager] the save manager is not available");
    state.continuePack = save ? save->GetContinuePuzzlePackId() : std::string();
    state.continuePuzzleId = save ? save->GetContinuePuzzleId() : std::string();
    state.totalSolved = save ? save->GetTotalPuzzleSolved() : 0;
    state.rateResetIndex = save ? save->GetRateResetIndex() : 0;
    state.totalSolvedWhenLastRateDisplayed = save ? save->GetTotalSolvedWhenLastRateDisplayed() : 0;
    state.hasSaidYesToRateQuestion = save ? save->GetHasSaidYesToRateQuestion() : false;
    if (state.continuePack.empty()) state.continuePack = DefaultContinuePack;
    if (state.continuePuzzleId.empty()) state.continuePuzzleId = DefaultContinuePuzzle;
    state.selectedPack = state.continuePack;

    state.continuePackData = state.FindPack(state.continuePack);
    // An unknown pack identifier falls back to the starter pack's data, while `continuePack` keeps
    // the identifier it had.
    if (!state.continuePackData) state.continuePackData = state.starterPuzzlePackData;

    std::vector<Engine::DateTime> dates = save ? save->GetPlayedDates() : std::vector<Engine::DateTime>{};
    // New days are added at the end, so the oldest are cut from the front. Nine stored days lose
    // three, and adding today to the remaining six makes seven.
    if (dates.size() > KeptPlayedDates) {
        dates.erase(dates.begin(), dates.end() - static_cast<std::ptrdiff_t>(KeptPlayedDates));
    }
    const Engine::DateTime today = Engine::DateTime::Today();
    // Starting the menu again on the same day must not enter the day twice.
    if (std::find(dates.begin(), dates.end(), today) == dates.end()) dates.push_back(today);
    state.playedDates = dates;

    state.zoomTutorialShouldDisplayFor = 2;
    state.zoomTutorialDisplayedCount = save ? save->GetZoomTutorialDisplayedCount() : 0;

    // A copy of the list: loading progress never changes it, but the descriptions are shared.
    const std::vector<std::shared_ptr<PuzzlePackData>> packs = state.puzzlePackDataArray;
    for (const auto& pack : packs)
        if (pack && !pack->isLocked && pack->isReady) state.LoadPackProgress(pack->id);
    state.BuildWeekDailyProgress();
    // Saved after today was added, so the next start finds this visit in the list.
    if (save) save->SavePlayedDates(state.playedDates);
}

// Lets the state pick a puzzle, then checks whether the continue puzzle is already completed. If
// it is, the state searches again, and a failed search means that everything is done and the
// completed view appears. Otherwise the current pack and puzzle are set as the ones to continue.
void GameManager::TryToSelectCurrentPuzzle(bool updateButton) {
    if (!gameState) {
        Engine::Log::Error("Error! gameState is null!");
        return;
    }
    GameState& state = *gameState;
    state.SelectNextPuzzle();
    hasCompletedAllPacks = false;

    bool done = false;
    if (state.continuePackData) {
        const auto& list = state.continuePackData->puzzleProgressList;
        // Progress is stored under the short identifier. A puzzle without an entry counts as not
        // completed.
        const auto it = list.find(GameState::GetShortPuzzleId(state.continuePuzzleId));
        done = it != list.end() && Completion::IsCompleted(it->second);
    } else {
        // `done` stays false here, so the continue identifiers are set again below even without
        // pack data.
        Engine::Log::Error("[GameManager] no continue pack: " + state.continuePack);
    }
    if (done) {
        const bool found = state.SelectNextPuzzle();
        hasCompletedAllPacks = !found;
        if (!found) SetCompletedAllPuzzles(true);
    } else {
        // Copies: the call replaces the very fields it is given.
        const std::string pack = state.continuePack;
        const std::string puzzle = state.continuePuzzleId;
        state.SetContinuePuzzle(pack, puzzle);
    }
    // The button reads the continue fields, so it is refreshed only after they are settled.
    if (updateButton) {
        if (auto* button = continueButton.Get()) button->UpdateButton();
    }
}

void GameManager::SetCompletedAllPuzzles(bool completed) {
    if (auto* button = continueButton.Get()) button->SetCompletedState(completed);
    // The two areas exclude each other, so exactly one of them is switched on when both are set.
    if (auto* area = packContainer.Get()) area->SetActive(!completed);
    if (auto* area = packContainerCompleted.Get()) area->SetActive(completed);
}

std::shared_ptr<PuzzlePackData> GameManager::GetPuzzlePackById(std::string_view packId) const {
    return gameState ? gameState->FindPack(packId) : nullptr;
}

void GameManager::SelectPack(std::string_view packId) {
    if (!gameState) {
        Engine::Log::Error("Error! gameState is null!");
        return;
    }
    // The view may point into `selectedPack` itself, which the next line overwrites, so the text
    // is copied first.
    const std::string id(packId);
    gameState->selectedPack = id;
    gameState->selectedPackData = GetPuzzlePackById(id);
    gameState->LoadPackProgress(id);
}

void GameManager::SetMenuSelectedPackId(std::string_view packId) {
    SelectPack(packId);
    if (auto* pages = packPageManager.Get()) pages->GoToPage(1);
    // Called last, so a listener finds the new pack selected and its progress loaded.
    if (OnMenuSelectedPackChange) OnMenuSelectedPackChange();
}

// Differs from SetMenuSelectedPackId only in using InitiatePage instead of GoToPage.
void GameManager::SetMenuSelectedPackIdInstant(std::string_view packId) {
    SelectPack(packId);
    if (auto* pages = packPageManager.Get()) pages->InitiatePage(1);
    if (OnMenuSelectedPackChange) OnMenuSelectedPackChange();
}

void GameManager::OnClickActiveBookButton() {
    // The dock and the lobby page move even without a game state; only the pack selection needs
    // one.
    if (auto* dock = dockManager.Get()) dock->DockItemClickWithoutEventByIndex(1);
    if (auto* pages = lobbyPageManager.Get()) pages->GoToPage(1);
    if (!gameState) {
        Engine::Log::Error("Error! gameState is null!");
        return;
    }
    const std::string pack = gameState->continuePack;
    SetMenuSelectedPackIdInstant(pack);
}

void GameManager::ActivateGameFromDailyPuzzles(const Engine::DateTime& date, int kind) {
    if (!gameState) {
        Engine::Log::Error("Error! gameState is null!");
        return;
    }
    // The game scene is loaded by name alone, so the active puzzle must be in the shared state
    // before the load.
    gameState->SetActiveDailyPuzzle(date, kind);
    StartRoutine(LoadSceneRoutine("Game"));
}

void GameManager::ActivateGameFromPacks() {
    if (!gameState) {
        Engine::Log::Error("Error! gameState is null!");
        return;
    }
    // Copies keep the arguments stable whatever the call writes into the state.
    const std::string pack = gameState->selectedPack;
    const std::string puzzle = gameState->selectedPuzzleId;
    gameState->SetActivePackPuzzle(pack, puzzle);
    // The menu is about to be left, so the continue puzzle is updated without redrawing its
    // button.
    TryToSelectCurrentPuzzle(false);
    StartRoutine(LoadSceneRoutine("Game"));
}

// The coroutine outlives the caller's argument, so it takes its own copy of the name.
Engine::Routine GameManager::LoadSceneRoutine(std::string sceneName) {
    if (auto* manager = guiStateManager.Get()) manager->SetState("loading");
    co_await Engine::Wait::NextFrame();
    Tween::KillAll(false);
    if (Engine::World* world = GetWorld()) world->LoadSceneAsync(sceneName);
}

void GameManager::DisplayLockedPackPopup() {
    if (auto* manager = guiStateManager.Get()) manager->SetState("popup_locked_puzzle_pack");
}

void GameManager::QuitGame() {
    Engine::Log::Info("Quitting game...");
    Engine::Application::Quit();
}

}  // namespace Crossword
