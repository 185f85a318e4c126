/*
 * Runs one play session: it puts the active puzzle on the grid, saves progress, picks the
 * keyboard's keys, and decides what follows a solved puzzle or a way out. OnCreate subscribes to
 * grid, keyboard and advert events, OnStart builds the puzzle, and from then on events and button
 * handlers drive the rest. Nearly all of it works on the shared `gameState`. An advert cuts
 * solving and leaving in two: `afterAdAction` and `pendingScene` are set beforehand, and
 * HandleInterstitialClosed picks up from them.
 */
#include "game/play/InGameManager.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "game/content/CellFlagsCodec.h"
#include "game/content/PuzzleRecord.h"
#include "game/content/SaveLoadManager.h"
#include "platform/app/Application.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/log/Log.h"
#include "platform/text/DateFormat.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/tween/Tween.h"
#include "services/AdsManager.h"
#include "services/RemoteConfigManager.h"
#include "services/SoundManager.h"

namespace Crossword {

namespace {

constexpr float kQuickExitSeconds = 6.0f;
constexpr std::int32_t kFastExitsWithoutAdvert = 3;
constexpr std::int32_t kQuickModeExtraKeys = 2;
constexpr float kModeNoticeSeconds = 3.0f;
constexpr float kHintPauseSeconds = 1.0f;
constexpr float kSolvedAdvertDelay = 1.0f;
constexpr float kLeavingAdvertDelay = 0.2f;

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::int64_t RemoteLong(std::string_view key) { return RemoteConfigManager::GetValue(key).LongValue(); }

}  // namespace

void InGameManager::OnCreate() {
    // A second manager removes its own object and returns before subscribing to anything. OnStart
    // and OnDestroy compare with `instance_` again, so the duplicate neither loads a puzzle nor
    // clears the live one's place.
    if (InGameManager* live = instance_.Get(); live && live != this) {
        if (Engine::World* world = GetWorld()) world->Destroy(GetObject());
        return;
    }
    instance_ = this;

    if (GridManager* grid = gridManager.Get()) {
        puzzleSolvedSub_ = grid->OnPuzzleSolved.Add([this] { HandlePuzzleSolved(); });
        correctWordSub_ = grid->OnCorrectWord.Add([this] { HandleCorrectWord(); });
        selectedCellSub_ = grid->OnSelectedCellChanged.Add([this](int cell) { UpdateQuickModeKeys(cell); });
    } else {
        Engine::Log::Error("InGameManager has no grid manager.");
    }
    if (gameState) {
        if (SaveLoadManager* store = SaveLoadManager::Instance())
            gameState->totalSolved = store->GetTotalPuzzleSolved();
    } else {
        Engine::Log::Error("InGameManager has no game state.");
    }
    if (KeyboardManager* keyboards = keyboardManager.Get())
        keyboardChangedSub_ =
            keyboards->OnKeyboardChanged.Add([this](const std::string& id) { HandleKeyboardChanged(id); });
    if (AdsManager* ads = AdsManager::Instance())
        interstitialClosedSub_ = ads->OnInterstitialClosed.Add([this] { HandleInterstitialClosed(); });

    // Leaving the program mid-puzzle keeps what was entered.
    const auto saveNow = [this] {
        SavePuzzleProgress();
        SaveCache();
    };
    // The callbacks capture `this` and sit in lists owned by the application, so the ids are kept
    // for OnDestroy to remove them.
    pauseId_ = Engine::Application::PauseCallbacks().Add(saveNow);
    quitId_ = Engine::Application::QuitCallbacks().Add(saveNow);
}

void InGameManager::OnDestroy() {
    // A duplicate that left OnCreate early has no ids, so there is nothing for it to remove.
    if (pauseId_) Engine::Application::PauseCallbacks().Remove(*pauseId_);
    if (quitId_) Engine::Application::QuitCallbacks().Remove(*quitId_);
    pauseId_.reset();
    quitId_.reset();
    if (instance_.Get() == this) instance_ = nullptr;
}

void InGameManager::OnStart() {
    if (instance_.Get() != this) return;
    hasAdSkipPass = false;
    if (!gameState) return;
    gameState->LoadActivePuzzle();
    const bool loaded = LoadActivePuzzle();
    SetGamePlayMode();
    if (!WriteTitle()) return;
    if (loaded) {
        // A puzzle that was already finished can raise OnPuzzleSolved from here. `isStarting` is
        // cleared only afterwards, because HandlePuzzleSolved reads it to tell this case from a
        // puzzle solved just now.
        if (GridManager* grid = gridManager.Get()) grid->CheckIfPuzzleCompleted();
    }
    isStarting = false;
}

void InGameManager::OnUpdate() {
    elapsedTime += Engine::Time::DeltaTime();
    // Whole seconds, cut and not rounded: 59.9 is stored as 59. LeaveToScene measures a quick exit
    // by the uncut `elapsedTime`.
    if (gameState) gameState->activePuzzleSeconds = static_cast<std::int32_t>(std::trunc(elapsedTime));
}

// The order matters: the grid is generated from `puzzleData`, and the state and the first
// selection are applied only once it is built. False means that neither of these two steps ran.
bool InGameManager::StartPuzzle(GridManager& grid, std::string_view description, std::string userValues) {
    grid.puzzleData = GridManager::PuzzleData::FromJson(description);
    grid.userValues = std::move(userValues);
    // A description that does not read builds no grid; its reader has logged why.
    if (!grid.puzzleData || !grid.GenerateGrid()) return false;
    grid.LoadState();
    grid.BetterSelectNextWord();
    return true;
}

// Needs a non-null `gameState`; OnStart has tested it before this can be reached through
// LoadActivePuzzle.
void InGameManager::ReportNoPuzzleData() {
    if (RemoteConfigManager* remote = RemoteConfigManager::Instance())
        remote->LogEvent("error_no_puzzle_data", "puzzle_id", gameState->activePuzzleId);
    SetState("popup_error_no_puzzle_data");
}

bool InGameManager::LoadActivePuzzle() {
    if (gameState->activePuzzleRawData.empty()) {
        Engine::Log::Error("Puzzle raw data is null or empty.");
        ReportNoPuzzleData();
        return false;
    }
    GridManager* grid = gridManager.Get();
    if (!grid) return false;
    if (StartPuzzle(*grid, gameState->activePuzzleRawData, gameState->activePuzzleUserValues)) return true;
    // An unreadable description is as good as none: the player gets the same way back.
    Engine::Log::Error("Puzzle data of " + gameState->activePuzzleId + " does not build a grid.");
    ReportNoPuzzleData();
    return false;
}

// Reads the title out of the puzzle id, split at '-' and then at '_'. "a_dp-ds1" is a daily
// puzzle, titled with the selected date over "Mini Bulmaca"; "a_b_3-12" becomes "Paket 3" over
// "Bulmaca 12". An id with too few pieces returns false and leaves the label as it was.
bool InGameManager::WriteTitle() {
    const std::vector<std::string> parts = Text::Split(gameState->activePuzzleId, '-');
    if (parts.size() < 2) return false;
    const std::vector<std::string> pieces = Text::Split(parts[0], '_');
    if (pieces.size() < 2) return false;

    std::string title;
    if (Contains(pieces[1], "dp")) {
        std::string size;
        if (Contains(parts[1], "ds"))
            size = "Mini Bulmaca";
        else if (Contains(parts[1], "dm"))
            size = "Orta Boy Bulmaca";
        else if (Contains(parts[1], "db"))
            size = "Büyük Boy Bulmaca";
        std::string date;
        if (const auto& day = gameState->selectedCalendarDate)
            date = Text::FormatDateTr("dd MMMM yyyy dddd", day->Year(), day->Month(), day->Day());
        else
            Engine::Log::Warning("InGameManager: no calendar date is selected for the daily title.");
        title = date + "\n" + size;
    } else {
        if (pieces.size() < 3) return false;
        title = "Paket " + pieces[2] + "\nBulmaca " + parts[1];
    }
    if (UI::Label* label = puzzleText.Get()) label->SetText(title);
    return true;
}

// The margin is set before the fitter applies the view. The three modes below never show both
// panels: full screen shows neither, play the keyboard, review the continue panel.
void InGameManager::ApplyLayout(float bottomMargin, bool keyboardActive, bool continueActive) {
    if (SizeAreaFitter* fitter = sizeAreaFitter.Get()) {
        fitter->SetBottomMargin(bottomMargin);
        fitter->ApplySafeAreaView();
    }
    if (Engine::Object* panel = keyboardCanvas.Get()) panel->SetActive(keyboardActive);
    if (Engine::Object* panel = continueCanvas.Get()) panel->SetActive(continueActive);
}

void InGameManager::SetGameFullScreenMode() { ApplyLayout(bottomMarginFullScreen, false, false); }
void InGameManager::SetGamePlayMode() { ApplyLayout(bottomMarginPlayMode, true, false); }
void InGameManager::SetGameReviewMode() { ApplyLayout(bottomMarginReviewMode, false, true); }

void InGameManager::SwitchGameMode() {
    SetGameMode(gameMode == GameMode::wise ? GameMode::quick : GameMode::wise, true);
}

void InGameManager::SetGameMode(GameMode mode, bool announce) {
    // While a notice is up, an announced switch is dropped entirely, mode included, so quick
    // repeated presses change the mode once. Unannounced calls skip this guard.
    if (announce) {
        if (isShowingModeNotice) return;
        isShowingModeNotice = true;
    }
    gameMode = mode;
    std::string_view title;
    std::string_view text;
    if (mode == GameMode::wise) {
        if (KeyboardManager* keyboards = keyboardManager.Get()) keyboards->ActivateAllKeys();
        if (UI::Image* image = modeButtonImage.Get()) image->SetSprite(wiseModeIcon);
        if (UI::Label* label = modeButtonText.Get()) label->SetText("Bilge\nMod");
        title = "BİLGE MOD";
        text = "Eksiksiz bir bulmaca deneyimi için klavye\nbütün tuşları ile birlikte aktif!";
    } else {
        if (UI::Image* image = modeButtonImage.Get()) image->SetSprite(quickModeIcon);
        if (UI::Label* label = modeButtonText.Get()) label->SetText("Hızlı\nMod");
        // The argument is ignored, since the word comes from the grid's selection. `gameMode` has
        // to be set by now, as the call does nothing in wise mode.
        UpdateQuickModeKeys(0);
        title = "HIZLI MOD";
        text = "Daha hızlı ve eğlenceli bir bulmaca deneyimi için\nartık klavyede çok daha az harf var!";
    }
    if (!announce) return;
    if (UI::Label* label = modeText.Get()) label->SetText(title);
    if (UI::Label* label = modeDescText.Get()) label->SetText(text);
    if (GUIStateManager* states = modeUIStateManager.Get()) states->SetState("display");
    // The routine clears `isShowingModeNotice` after three seconds, which lets the next announced
    // switch through.
    StartRoutine(ShowModeNoticeRoutine());
}

Engine::Routine InGameManager::ShowModeNoticeRoutine() {
    co_await Engine::Wait::Seconds(kModeNoticeSeconds);
    isShowingModeNotice = false;
    if (GUIStateManager* states = modeUIStateManager.Get()) states->SetState("no_display");
}

// Narrows the keyboard to the distinct correct letters of the selected word, in order of first
// appearance, and asks for two extra keys. ARABA gives A, R and B. With no word selected the keys
// stay as they are.
void InGameManager::UpdateQuickModeKeys(int /*cellIndex*/) {
    if (gameMode == GameMode::wise) return;
    GridManager* grid = gridManager.Get();
    KeyboardManager* keyboards = keyboardManager.Get();
    if (!grid || !keyboards) return;
    const std::vector<GridCell*> word = grid->GetSelectedWord();
    if (word.empty()) return;
    std::vector<std::string> letters;
    for (const GridCell* cell : word) {
        if (!cell || !cell->correctValue) continue;
        const std::string& letter = *cell->correctValue;
        bool seen = false;
        // Letters are compared as whole strings because one letter can take two bytes in UTF-8.
        for (const std::string& l : letters) seen = seen || l == letter;
        if (!seen) letters.push_back(letter);
    }
    keyboards->ActivateKeysByLetters(letters, kQuickModeExtraKeys);
}

// Applies the current mode again, without a notice, so that the keyboard just switched to gets the
// key set of that mode.
void InGameManager::HandleKeyboardChanged(const std::string& /*keyboardId*/) { SetGameMode(gameMode, false); }

// Blank means nothing but dots: "...." is blank, "..A." is not. A string of no characters counts
// as blank too.
bool InGameManager::HasBlankUserValues() const {
    const std::string& values = gameState->activePuzzleUserValues;
    return values.find_first_not_of('.') == std::string::npos;
}

float InGameManager::CorrectFraction(const std::vector<bool>& flags) {
    // A grid without letter cells has nothing right; 0 keeps a NaN out of the save.
    if (flags.empty()) return 0.0f;
    // With 3 of 12 flags set the result is 0.25.
    std::size_t correct = 0;
    for (const bool flag : flags) correct += flag ? 1 : 0;
    return static_cast<float>(correct) / static_cast<float>(flags.size());
}

// Saves the puzzle record, the puzzle's own progress and, for a normal pack, the pack's progress.
// The record holds which cells are right, the reveals left and the fraction. A puzzle with nothing
// entered is skipped, so opening and leaving it writes no record. All of it is filed under the
// active ids, which must still be those of the puzzle on the grid.
void InGameManager::SavePuzzleProgress() {
    if (!gameState || HasBlankUserValues()) return;
    GridManager* grid = gridManager.Get();
    SaveLoadManager* store = SaveLoadManager::Instance();
    if (!grid || !store) {
        Engine::Log::Error("InGameManager cannot save: the grid or the save store is missing.");
        return;
    }
    // Without a built grid there are no flags: a record of none would read back as no progress at best.
    if (!grid->isGridGenerated) return;
    // Per cell, not per byte: a two-byte letter must not shift the flags after it.
    const std::vector<bool> flags = grid->GetCorrectFlags();
    const float fraction = CorrectFraction(flags);
    const std::string record = PuzzleRecord::Make(CellFlagsCodec::Encode(flags), gameState->activePuzzleRevealWordLeft,
                                                  gameState->activePuzzleReveal5LettersLeft, fraction)
                                   .Encode();
    store->SavePuzzle(gameState->activePackId, gameState->activePuzzleId, record);
    store->SavePuzzleProgress(gameState->activePackId, gameState->activePuzzleShortId, fraction, true);
    const std::shared_ptr<PuzzlePackData> pack = gameState->FindPack(gameState->activePackId);
    if (pack && pack->packType == PuzzlePackData::PackType::Normal) {
        // PackProgress needs both as outputs; only its return value is saved.
        std::int32_t started = 0;
        std::int32_t completed = 0;
        store->SavePackProgress(gameState->activePackId,
                                gameState->PackProgress(gameState->activePackId, started, completed));
    }
}

void InGameManager::SaveCache() {
    if (SaveLoadManager* store = SaveLoadManager::Instance()) store->SaveCache();
}

void InGameManager::HandleCorrectWord() {
    SavePuzzleProgress();
    ++correctWordCount;
    // Zero turns this periodic save off and also guards the remainder against division by zero.
    // With 5, the cache is saved at words 5, 10, 15 and so on.
    if (saveCacheEveryWordCount != 0 && correctWordCount % saveCacheEveryWordCount == 0) SaveCache();
}

// Picks one ending, in this order: no next puzzle, a puzzle already solved when opened, the rating
// question, an advert, the completion screen. Each of the first four returns, so a later one is
// reached only when those before it do not apply.
void InGameManager::HandlePuzzleSolved() {
    if (!gameState) return;
    // From here on BackToMenu no longer saves progress itself.
    puzzleSolved = true;
    if (GridManager* grid = gridManager.Get()) grid->DeselectGrid(true);

    SaveLoadManager* store = SaveLoadManager::Instance();
    gameState->totalSolved += 1;
    if (store) store->SaveTotalPuzzleSolved(gameState->totalSolved);
    SaveCache();

    if (!gameState->SelectNextPuzzle()) {
        SetState("game_completed");
        hasAdSkipPass = true;
        SetGameFullScreenMode();
        return;
    }
    // A puzzle that was solved before it was opened goes straight to review, with no rating
    // question and no advert, now or on leaving.
    if (isStarting) {
        SetGameReviewMode();
        hasAdSkipPass = true;
        return;
    }
    SavePuzzleProgress();
    SetGameFullScreenMode();

    const std::int64_t reset = RemoteLong("android_rate_reset_index");
    const std::int64_t withPopup = RemoteLong("android_rate_interval_with_popup");
    const std::int64_t withoutPopup = RemoteLong("android_rate_interval_without_popup");
    const std::int64_t secondTry = RemoteLong("android_rate_second_try_with_popup_on_no");
    // Puzzles solved since the rating question was last shown.
    const std::int32_t d = gameState->totalSolved - gameState->totalSolvedWhenLastRateDisplayed;

    bool ask = false;
    // Raising the remote reset index asks again, even players who have said yes. The comparisons
    // differ: with a value of 5, the first branch asks at d = 5, the second only from d = 6.
    if (gameState->rateResetIndex < reset)
        ask = d >= withPopup;
    else if (!gameState->hasSaidYesToRateQuestion)
        ask = d > secondTry;
    if (ask) {
        SetState("popup_rate");
        // Storing the index closes the first branch until the remote value rises above it again.
        gameState->rateResetIndex = static_cast<std::int32_t>(reset);
        gameState->totalSolvedWhenLastRateDisplayed = gameState->totalSolved;
        if (store) {
            store->SaveRateResetIndex(gameState->rateResetIndex);
            store->SaveTotalSolvedWhenLastRateDisplayed(gameState->totalSolvedWhenLastRateDisplayed);
        }
        SaveCache();
        return;
    }

    AdsManager* ads = AdsManager::Instance();
    if (ads && ads->IsInterstitialReady()) {
        SetState("ad_loading");
        if (SoundManager* sound = SoundManager::Instance()) sound->MuteAllSound();
        // The player is about to see an advert here, so LeaveToScene must not show another on the
        // way out.
        hasAdSkipPass = true;
        // Set before the routine starts, because HandleInterstitialClosed chooses the next screen
        // by it. The sound stays muted until that handler runs.
        afterAdAction = AfterAdAction::DisplayCompleteScreen;
        StartRoutine(ShowInterstitialRoutine(kSolvedAdvertDelay));
        return;
    }
    if (d > withoutPopup && gameState->hasSaidYesToRateQuestion) RateApp();
    SetState("puzzle_completed");
}

void InGameManager::RateApp() {
    if (rateAndReview_)
        rateAndReview_();
    else
        Engine::Log::Error("InGameManager has no rating prompt; the review flow does not open.");
    if (!gameState) return;
    // With this set, the rating popup returns only through a higher remote reset index.
    gameState->hasSaidYesToRateQuestion = true;
    if (SaveLoadManager* store = SaveLoadManager::Instance()) store->SaveHasSaidYesToRateQuestion(true);
    SaveCache();
}

Engine::Routine InGameManager::ShowInterstitialRoutine(float delay) {
    co_await Engine::Wait::Seconds(delay);
    // Looked up after the wait, since the manager may have gone meanwhile. Calling the handler
    // directly keeps the player from being stuck on a loading screen with the sound muted.
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->ShowInterstitial();
    } else {
        // Without the advert manager no closing will come: carry on as if it had closed.
        Engine::Log::Error("InGameManager: the advert manager is gone; going on without the advert.");
        HandleInterstitialClosed();
    }
}

void InGameManager::HandleInterstitialClosed() {
    if (SoundManager* sound = SoundManager::Instance()) sound->UnmuteAllSound();
    if (afterAdAction == AfterAdAction::SwitchScene) {
        ActivateContinuePuzzle();
        LoadSceneNow(pendingScene);
        return;
    }
    SetState("puzzle_completed");
}

void InGameManager::BackToMenu() {
    if (!puzzleSolved) {
        SavePuzzleProgress();
        SaveCache();
    }
    LeaveToScene("Menu");
}

void InGameManager::OnClickContinue() { LeaveToScene("Game"); }

// Leaves without saving, without an advert and without changing the active puzzle.
void InGameManager::BackToMenuOnError() { LoadSceneNow("Menu"); }

void InGameManager::LeaveToScene(const std::string& scene) {
    SetState("loading");
    // Kept in members because, with an advert, the scene changes only later, in
    // HandleInterstitialClosed.
    pendingScene = scene;
    afterAdAction = AfterAdAction::SwitchScene;

    bool mayShowAdvert = true;
    // Leaving within six seconds is a quick exit. Counting from 0, the first three pass without an
    // advert and bring the counter to 3; the fourth may show one and sets it to 1, so then two
    // more pass before the next. Slower exits leave the counter alone.
    if (elapsedTime <= kQuickExitSeconds && gameState) {
        if (gameState->activeFastExit < kFastExitsWithoutAdvert) {
            gameState->activeFastExit += 1;
            mayShowAdvert = false;
        } else {
            gameState->activeFastExit = 1;
        }
    }
    if (mayShowAdvert && !hasAdSkipPass) {
        AdsManager* ads = AdsManager::Instance();
        if (ads && ads->IsInterstitialReady()) {
            if (SoundManager* sound = SoundManager::Instance()) sound->MuteAllSound();
            StartRoutine(ShowInterstitialRoutine(kLeavingAdvertDelay));
            return;
        }
    }
    ActivateContinuePuzzle();
    LoadSceneNow(scene);
}

// Makes the puzzle to continue with the active one. Progress has to be saved before this, since
// SavePuzzleProgress files it under the active ids.
void InGameManager::ActivateContinuePuzzle() {
    if (!gameState) return;
    GameState& s = *gameState;
    s.activePackId = s.continuePack;
    s.activePuzzleId = s.continuePuzzleId;
    // Derived from the id assigned just above, so it must follow that line.
    s.activePuzzleShortId = GameState::GetShortPuzzleId(s.activePuzzleId);
    s.activePackResourceId = s.activePackId;
    s.activePuzzleResourceId = s.activePuzzleId;
}

void InGameManager::LoadSceneNow(const std::string& scene) {
    SetState("loading");
    // Stopped before the scene is replaced, so that no tween goes on driving objects of the old
    // one.
    Tween::KillAll(false);
    if (Engine::World* world = GetWorld()) world->LoadScene(scene);
}

void InGameManager::OnClickReviewPuzzle() {
    SetState("game");
    SetGameReviewMode();
}

void InGameManager::ReviewPuzzleFullScreen() {
    SetState("game");
    SetGameFullScreenMode();
}

// Blocks hints for one second. HintController calls this after each hint it lets through, and asks
// CanUseHint before the next.
void InGameManager::UsedHint() {
    canUseHint = false;
    StartRoutine(HintCooldownRoutine());
}

Engine::Routine InGameManager::HintCooldownRoutine() {
    co_await Engine::Wait::Seconds(kHintPauseSeconds);
    canUseHint = true;
}

// Without a screen-state manager the request is dropped silently, so callers need no check of
// their own.
void InGameManager::SetState(const char* name) {
    if (GUIStateManager* states = guiStateManager.Get()) states->SetState(name);
}

}  // namespace Crossword
