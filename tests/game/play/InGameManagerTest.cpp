/*
 * Runs the in-game manager through a whole visit to a puzzle: start and title, saving, solving,
 * leaving, game modes and the pause between hints. GameRig sets up the services and the game
 * state, Start builds the scene around the manager, and the tests then move time by frames or
 * seconds and raise grid or application events. Results are read from the game state, the save
 * store and its file, the screen states and the calls the fake advert network recorded. What a
 * start depends on, such as saved totals, remote values, keyboards and mode, has to be set before
 * Start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/content/SaveLoadManager.h"
#include "game/play/InGameManager.h"
#include "platform/app/Preferences.h"
#include "platform/services/FakeAdNetwork.h"
#include "platform/services/FakeBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Screen.h"
#include "platform/variables/Registry.h"
#include "services/AdsManager.h"
#include "services/RemoteConfigManager.h"
#include "tests/game/play/PlayFixture.h"
#include "toolkit/keyboard/KeyboardTemplates.h"
#include "toolkit/screens/GUIStateManager.h"

namespace {

using Crossword::InGameManager;

// A play scene with the shipped content: save store, adverts and remote settings behind fakes, the
// grid of PlayFixture, and the manager started on `puzzleId` of `packId`.
struct GameRig {
    // The data path, the advert network and the backend are in place before the service components
    // are added. Remote values come in as an argument because the services already run six frames
    // in here; saved totals and state fields can still be changed between construction and Start.
    explicit GameRig(std::map<std::string, std::string, std::less<>> remote = {}) {
        Engine::Application::SetPersistentDataPath(f.harness.DataDir() / "data");
        Services::AdNetwork::SetCurrent(network);
        backend->remoteConfig->remoteValues = std::move(remote);
        Services::Backend::SetCurrent(backend);
        Engine::World& world = f.harness.World();
        // Empty scenes are enough, since the tests look at the name of the active scene and not at
        // its content.
        world.RegisterScene("Menu", [](Engine::World&) {});
        world.RegisterScene("Game", [](Engine::World&) {});
        Engine::Object& services = world.CreateObject("Services");
        save = &services.AddComponent<Crossword::SaveLoadManager>();
        ads = &services.AddComponent<AdsManager>();
        services.AddComponent<RemoteConfigManager>();
        f.harness.Frames(6);
        state = Crossword::GameState::LoadFromResources();
        // The callback captures this rig, so the destructor has to clear it before the rig is
        // gone.
        InGameManager::SetRateAndReview([this] { ++reviews; });
    }
    ~GameRig() {
        InGameManager::SetRateAndReview(nullptr);
        Services::AdNetwork::SetCurrent(nullptr);
        Services::Backend::SetCurrent(nullptr);
    }

    // With `start` false the scene is built but has not run its first frame.
    InGameManager& Start(std::string_view packId, std::string_view puzzleId, bool start = true) {
        // The puzzle is named before the manager is built, because the manager's start loads the
        // one the state holds as active.
        state->SetActivePackPuzzle(packId, puzzleId);
        state->SetContinuePuzzle(packId, puzzleId);
        Engine::World& world = f.harness.World();
        world.BeginBuild();
        states = &world.CreateObject("States").AddComponent<GUIStateManager>();
        keyboardPanel = &world.CreateObject("Keyboard");
        continuePanel = &world.CreateObject("Continue");
        title = &world.CreateObject("Title").AddComponent<UI::Label>();
        // A marker: a title that still reads "old" was not written by the start.
        title->SetText("old");
        manager = &world.CreateObject("InGameManager").AddComponent<InGameManager>();
        manager->gameState = state.get();
        manager->gridManager = f.grid;
        manager->guiStateManager = states;
        manager->keyboardCanvas = keyboardPanel;
        manager->continueCanvas = continuePanel;
        manager->puzzleText = title;
        // keyboards and startMode are read here once, so a test that wants other values assigns
        // them before calling Start.
        manager->keyboardManager = keyboards;
        manager->gameMode = startMode;
        world.EndBuild();
        if (start) f.harness.Frame();
        return *manager;
    }

    // Every letter right, then what the grid raises for the last word: the correct word, and the
    // completion check once its effect has ended.
    void Solve() {
        for (int i = 0; i < f.grid->grid->CellCount(); ++i) {
            Crossword::GridCell& cell = f.Cell(i);
            if (cell.correctValue) cell.SetUserValue(cell.correctValue);
        }
        // The letters above were put in cell by cell, so the two signals of a finished word are
        // given by hand. The word comes first and the completion check second, as in play.
        f.grid->OnCorrectWord.Raise();
        f.grid->CheckIfPuzzleCompleted();
    }
    // Reads the file and not the store, so it shows what has really reached the disk.
    std::string SaveFileText() const { return ReadFile(f.harness.DataDir() / "data" / "userdata.sav"); }
    std::vector<std::string> InterstitialCalls() const {
        std::vector<std::string> out;
        // Calls with "Ready" in their text are left out, so asking whether an advert is available
        // does not count as one.
        for (const auto& c : network->calls)
            if (c.find("Interstitial") != std::string::npos && c.find("Ready") == std::string::npos) out.push_back(c);
        return out;
    }

    // Declared first and therefore destroyed last. The raw pointers further down name components
    // and objects in its world; the rig does not own them.
    PlayFixture f;
    std::shared_ptr<Services::FakeAdNetwork> network = std::make_shared<Services::FakeAdNetwork>();
    std::shared_ptr<Services::FakeBackend> backend = std::make_shared<Services::FakeBackend>();
    Crossword::SaveLoadManager* save = nullptr;
    AdsManager* ads = nullptr;
    std::shared_ptr<Crossword::GameState> state;
    GUIStateManager* states = nullptr;
    Engine::Object* keyboardPanel = nullptr;
    Engine::Object* continuePanel = nullptr;
    UI::Label* title = nullptr;
    InGameManager* manager = nullptr;
    KeyboardManager* keyboards = nullptr;
    InGameManager::GameMode startMode = InGameManager::GameMode::wise;
    int reviews = 0;
};

// The shipped keyboards on a canvas, the shown one named by "selectedKeyboardLayout".
struct KeyboardRig {
    explicit KeyboardRig(Engine::World& world) {
        // Preferences are kept in memory and the variable registry starts empty, so the default
        // "tr_q_compact" is not overruled by a layout chosen earlier.
        Engine::Preferences::UseMemory();
        Variables::Registry::Reset();
        UI::Screen::SetSize(1080, 1920);
        // The templates have to be registered before Instantiate can build the keyboard from one
        // of them.
        KeyboardTemplates::Register(world);
        Engine::Object& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<UI::Canvas>().UpdateSize();
        canvas.AddComponent<UI::CanvasScaler>();
        keyboard = world.Instantiate(KeyboardTemplates::Keyboard, &canvas)->GetComponent<TavKeyboard>();
        manager = &world.CreateObject("KeyboardManager").AddComponent<KeyboardManager>();
        manager->keyboard = keyboard;
        manager->selectedKeyboardLayout = &Variables::Registry::String("selectedKeyboardLayout", "tr_q_compact");
        // The layout id also serves as the id of the entry, which lets a test pass an entry's id
        // to SetKeyboard and compare it with the layout then shown.
        for (const auto& layout : KeyboardLayout::LoadFolder())
            manager->keyboards.push_back({"tr", layout->layoutId, layout->layoutTitle, "klavye", layout});
    }
    ~KeyboardRig() { Variables::Registry::Reset(); }

    std::vector<std::string> UsableLetters() const {
        std::vector<std::string> out;
        // Key slots may be null, and keys that are not characters are passed over, so the count is
        // of letters the player can press.
        for (const auto& k : keyboard->actualKeys)
            if (k && k->keyType == KeyType::character && !k->isDisabled) out.push_back(k->keyValue);
        return out;
    }

    TavKeyboard* keyboard = nullptr;
    KeyboardManager* manager = nullptr;
};

TEST(InGameManagerStart, LoadsThePuzzleWritesTheTitleAndAppliesThePlayLayout) {
    GameRig rig;
    InGameManager& m = rig.Start("tr_pp_1", "tr_pp_1-1");
    EXPECT_EQ(InGameManager::Instance(), &m);
    EXPECT_TRUE(rig.f.grid->isGridGenerated);
    EXPECT_EQ(rig.title->Text(), "Paket 1\nBulmaca 1");
    EXPECT_TRUE(rig.keyboardPanel->ActiveSelf());
    EXPECT_FALSE(rig.continuePanel->ActiveSelf());
    EXPECT_FALSE(m.IsStarting());
    EXPECT_FALSE(m.PuzzleSolved());
    // Two and a half seconds of play count as 2: the state holds whole seconds, not rounded up.
    rig.f.harness.Seconds(2.5);
    EXPECT_EQ(rig.state->activePuzzleSeconds, 2);
}

struct TitleCase {
    const char* puzzleId;
    const char* title;
};

TEST(InGameManagerStart, MissingPuzzleShowsTheErrorAndStillWritesTheTitle) {
    // The pack passed to Start is tr_pp_99 in every row, yet "tr_pp_12-7" gives "Paket 12": the
    // title follows the puzzle id, not the pack. An unknown ending such as "_xx" leaves the second
    // line empty. The last three ids lack a dash, an underscore or a pack number, so the marker
    // text stays.
    const TitleCase cases[] = {
        {"tr_dp2401-15_dm", "15 Ocak 2024 Pazartesi\nOrta Boy Bulmaca"},
        {"tr_dp2401-15_xx", "15 Ocak 2024 Pazartesi\n"},
        {"tr_pp_12-7", "Paket 12\nBulmaca 7"},
        {"nodash", "old"},
        {"nounderscore-1", "old"},
        {"tr_pp-1", "old"},
    };
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.puzzleId);
        GameRig rig;
        rig.state->selectedCalendarDate = Engine::DateTime(2024, 1, 15);
        InGameManager& m = rig.Start("tr_pp_99", c.puzzleId);
        EXPECT_EQ(rig.title->Text(), c.title);
        EXPECT_EQ(rig.states->activeState, "popup_error_no_puzzle_data");
        EXPECT_TRUE(rig.f.harness.Log().Contains("Puzzle raw data is null or empty."));
        const auto& events = rig.backend->analytics.Events();
        // Exactly one event is expected, so the failure must not be reported twice during the
        // start.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].name, "error_no_puzzle_data");
        EXPECT_EQ(events[0].parameterName, "puzzle_id");
        EXPECT_EQ(events[0].parameterValue, c.puzzleId);
        EXPECT_FALSE(rig.f.grid->isGridGenerated);
        // A title that cannot be written ends the start before the completion check.
        EXPECT_EQ(m.IsStarting(), std::string(c.title) == "old");
        // Has to work in the rows where the start never finished as well; the scene changes on the
        // next frame.
        rig.manager->BackToMenuOnError();
        rig.f.harness.Frame();
        EXPECT_EQ(rig.f.harness.World().ActiveSceneName(), "Menu");
    }
}

TEST(InGameManagerSave, EveryFifthCorrectWordWritesTheFile) {
    GameRig rig;
    InGameManager& m = rig.Start("tr_pp_1", "tr_pp_1-1");
    for (int word = 1; word <= 10; ++word) {
        rig.f.grid->OnCorrectWord.Raise();
        // Once written, the record stays in the file. The search therefore succeeds on every word
        // from the fifth on, not just on words 5 and 10.
        const bool written = rig.SaveFileText().find("uv;tr_pp_1-1") != std::string::npos;
        EXPECT_EQ(written, word >= 5) << word;
    }
    EXPECT_EQ(m.CorrectWordCount(), 10);
    // The fourth field tells a stored record from the default: for a puzzle without one
    // LoadPuzzleData gives "0;3;3", which does not contain ";3;3;0".
    EXPECT_NE(rig.save->LoadPuzzleData("tr_pp_1-1", 3, 3).find(";3;3;0"), std::string::npos);
}

TEST(InGameManagerSave, PauseSavesTheEnteredLettersToDisk) {
    GameRig rig;
    rig.Start("tr_pp_1", "tr_pp_1-1");
    for (int i = 0; i < rig.f.grid->grid->CellCount(); ++i) {
        Crossword::GridCell& cell = rig.f.Cell(i);
        if (cell.correctValue) {
            // One right letter is enough to lift the progress above zero, and no word event is
            // raised, so the save can only come from the pause.
            cell.SetUserValue(cell.correctValue);
            break;
        }
    }
    Engine::Application::RaisePause();
    EXPECT_NE(rig.SaveFileText().find("uv;tr_pp_1-1"), std::string::npos);
    EXPECT_GT(rig.save->LoadPuzzleProgress("tr_pp_1", "1"), 0.0f);
}

// Letters are UTF-8 strings, so one such as "Ş" has a size of 2. An empty cell must still take a
// single place in the saved flags; if it took one per byte, the flags of the cells after it would
// move and restore the wrong letters.
TEST(InGameManagerSave, AnEmptyTwoByteLetterShiftsNoFlag) {
    // The first shipped puzzle of the first pack with a letter of two bytes that has a letter cell after it.
    for (int number = 1; number <= 20; ++number) {
        GameRig rig;
        rig.Start("tr_pp_1", "tr_pp_1-" + std::to_string(number));
        Crossword::GridManager& grid = *rig.f.grid;
        // No grid means there is no puzzle of this number, so the search ends and the test fails
        // below.
        if (!grid.isGridGenerated) break;
        std::vector<int> letters;
        for (int i = 0; i < grid.grid->CellCount(); ++i)
            if (rig.f.Cell(i).cellType == Crossword::CellType::Blank) letters.push_back(i);
        // The last letter cell is left out of the search, because a shift can be seen only in a
        // cell that follows.
        const auto wide = std::find_if(letters.begin(), letters.end() - 1, [&](int i) {
            return rig.f.Cell(i).correctValue && rig.f.Cell(i).correctValue->size() > 1;
        });
        if (wide == letters.end() - 1) continue;
        SCOPED_TRACE(rig.state->activePuzzleId);

        // Every letter right but that one, which stays empty.
        for (int i : letters) rig.f.Cell(i).SetUserValue(i == *wide ? "" : *rig.f.Cell(i).correctValue);
        Engine::Application::RaisePause();
        const std::size_t n = letters.size();
        // One of n letters is missing: with 10 letter cells the progress is 9/10.
        EXPECT_FLOAT_EQ(rig.save->LoadPuzzleProgress("tr_pp_1", std::to_string(number)),
                        static_cast<float>(n - 1) / static_cast<float>(n));

        // Restored from the record, every letter but the empty one comes back.
        for (int i : letters) rig.f.Cell(i).SetUserValue("");
        rig.state->LoadActivePuzzle();
        grid.userValues = rig.state->activePuzzleUserValues;
        grid.LoadState();
        for (int i : letters) EXPECT_EQ(rig.f.Letter(i), i == *wide ? "" : *rig.f.Cell(i).correctValue) << i;
        return;
    }
    FAIL() << "no shipped puzzle of tr_pp_1 has a two-byte letter before another letter cell";
}

TEST(InGameManagerSave, NoGridNoRecordAndAnEmptyRecordBlocksNothing) {
    GameRig rig;
    // What the previous puzzle of the run left; the scene is paused before its start built the grid.
    rig.state->activePuzzleUserValues = "0";
    rig.Start("tr_pp_1", "tr_pp_1-1", false);
    Engine::Application::RaisePause();
    // This is the default for a puzzle without a record, so the early pause stored nothing, not
    // even the "0" left in the state.
    EXPECT_EQ(rig.save->LoadPuzzleData("tr_pp_1-1", 3, 3), "0;3;3");

    // A record with empty flags, as such a save used to write, does not stop the saves that follow.
    rig.save->SavePuzzle("tr_pp_1", "tr_pp_1-1", ";3;3;0");
    rig.f.harness.Frame();
    ASSERT_TRUE(rig.f.grid->isGridGenerated);
    for (int i = 0; i < rig.f.grid->grid->CellCount(); ++i) {
        Crossword::GridCell& cell = rig.f.Cell(i);
        if (cell.correctValue) {
            cell.SetUserValue(cell.correctValue);
            break;
        }
    }
    Engine::Application::RaisePause();
    const std::string record = rig.save->LoadPuzzleData("tr_pp_1-1", 3, 3);
    // Takes the text before the first semicolon, the flags. For the planted record ";3;3;0" that
    // text is empty, so a filled one proves that the pause replaced it.
    EXPECT_NE(record.substr(0, record.find(';')), "") << record;
    EXPECT_GT(rig.save->LoadPuzzleProgress("tr_pp_1", "1"), 0.0f);
}

// One solve with the state before it and the outcome expected. The d in the names is the total
// after the solve minus the total at the last rating question: 16 solved before and 0 at the last
// question give 17.
struct RateCase {
    const char* name;
    std::int32_t totalSolved;  // before the solve
    std::int32_t lastDisplayed;
    std::int32_t storedResetIndex;
    // Text, because remote values arrive as strings; the check converts it to a number.
    const char* remoteResetIndex;
    bool saidYes;
    bool interstitialReady;
    const char* state;
    // How often the review callback of the rig must have run.
    int reviews;
};

TEST(InGameManagerSolve, RatingRuleAdvertAndCompletedScreen) {
    // At d 16 no question appears, at d 17 it does. A raised reset index asks even at d 7. After
    // an earlier yes the popup is not shown again: the review callback runs if no advert is ready,
    // and with an advert ready the advert goes first and the callback is not run.
    const RateCase cases[] = {
        {"reset index raised", 6, 0, 0, "1", false, true, "popup_rate", 0},
        {"no yes, d 16", 15, 0, 0, "0", false, false, "puzzle_completed", 0},
        {"no yes, d 17", 16, 0, 0, "0", false, true, "popup_rate", 0},
        {"yes, d 17, no advert", 16, 0, 0, "0", true, false, "puzzle_completed", 1},
        {"yes, d 17, advert", 16, 0, 0, "0", true, true, "ad_loading", 0},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameRig rig(std::map<std::string, std::string, std::less<>>{{"android_rate_reset_index", c.remoteResetIndex}});
        // Stored before Start, so that the solve counts on from this total: 15 becomes 16 in both
        // the state and the store.
        rig.save->SaveTotalPuzzleSolved(c.totalSolved);
        rig.state->totalSolvedWhenLastRateDisplayed = c.lastDisplayed;
        rig.state->rateResetIndex = c.storedResetIndex;
        rig.state->hasSaidYesToRateQuestion = c.saidYes;
        rig.network->interstitialReady = c.interstitialReady;
        InGameManager& m = rig.Start("tr_pp_1", "tr_pp_1-1");
        rig.Solve();
        EXPECT_TRUE(m.PuzzleSolved());
        EXPECT_EQ(rig.state->totalSolved, c.totalSolved + 1);
        EXPECT_EQ(rig.save->GetTotalPuzzleSolved(), c.totalSolved + 1);
        EXPECT_EQ(rig.states->activeState, c.state);
        EXPECT_EQ(rig.reviews, c.reviews);
        EXPECT_FALSE(rig.keyboardPanel->ActiveSelf());
        // The solve already moves the continue puzzle on to the next one, before the player
        // leaves.
        EXPECT_EQ(rig.state->continuePuzzleId, "tr_pp_1-2");
        if (std::string(c.state) == "popup_rate") {
            EXPECT_EQ(rig.state->totalSolvedWhenLastRateDisplayed, c.totalSolved + 1);
            EXPECT_EQ(rig.save->GetTotalSolvedWhenLastRateDisplayed(), c.totalSolved + 1);
            EXPECT_EQ(rig.state->rateResetIndex, std::stoi(c.remoteResetIndex));
            // The question leaves the skip pass clear: a later exit may show an advert.
            rig.f.harness.Seconds(7.0);
            m.BackToMenu();
            rig.f.harness.Seconds(0.3);
            EXPECT_EQ(rig.InterstitialCalls().size(), c.interstitialReady ? 1u : 0u);
        }
        if (std::string(c.state) == "ad_loading") {
            // The loading screen comes before the advert: nothing is requested at the moment of
            // the solve, and exactly one advert within the next second.
            EXPECT_TRUE(rig.InterstitialCalls().empty());
            rig.f.harness.Seconds(1.0);
            EXPECT_EQ(rig.InterstitialCalls().size(), 1u);
            // The completed screen waits for the advert to close, so the test closes it and then
            // gives the manager two frames to react.
            ASSERT_TRUE(rig.network->CloseInterstitial());
            rig.f.harness.Frames(2);
            EXPECT_EQ(rig.states->activeState, "puzzle_completed");
            // Leaving afterwards shows no second advert and saves nothing again.
            rig.f.harness.Seconds(7.0);
            m.BackToMenu();
            EXPECT_EQ(rig.InterstitialCalls().size(), 1u);
            rig.f.harness.Frame();
            EXPECT_EQ(rig.f.harness.World().ActiveSceneName(), "Menu");
            // Leaving a solved puzzle makes the following one active, matching the continue puzzle
            // set at the solve.
            EXPECT_EQ(rig.state->activePuzzleId, "tr_pp_1-2");
        }
    }
}

TEST(InGameManagerSolve, OpeningASolvedPuzzleSetsTheReviewLayoutAndSkipsTheAdvert) {
    GameRig rig;
    // The puzzle is marked as solved in the store alone. No letter is entered and no word raised,
    // so the solved state must come from the saved progress.
    rig.save->SavePuzzleProgress("tr_pp_1", "1", 1.0f, true);
    // An advert is ready and the stay lasts seven seconds, so neither a missing advert nor a quick
    // exit can explain that none is shown.
    rig.network->interstitialReady = true;
    InGameManager& m = rig.Start("tr_pp_1", "tr_pp_1-1");
    EXPECT_TRUE(m.PuzzleSolved());
    EXPECT_EQ(rig.state->totalSolved, 1);
    EXPECT_FALSE(rig.keyboardPanel->ActiveSelf());
    EXPECT_TRUE(rig.continuePanel->ActiveSelf());
    rig.f.harness.Seconds(7.0);
    m.OnClickContinue();
    rig.f.harness.Frame();
    EXPECT_TRUE(rig.InterstitialCalls().empty());
    EXPECT_EQ(rig.f.harness.World().ActiveSceneName(), "Game");
}

// Four seconds of play count as a quick exit. The first two pass without an advert, the third
// shows one, and the fourth shows none because the count has started over.
TEST(InGameManagerLeave, QuickExitsShowEveryThirdAdvert) {
    // The counter lives in the run's game state; each exit is a new game scene.
    std::int32_t fastExit = 1;
    const std::vector<std::size_t> adverts = {0, 0, 1, 0};
    for (std::size_t exit = 0; exit < adverts.size(); ++exit) {
        GameRig rig;
        rig.network->interstitialReady = true;
        // Each rig has its own game state, so the counter is put in before the start and taken out
        // after the exit to link the four visits.
        rig.state->activeFastExit = fastExit;
        InGameManager& m = rig.Start("tr_pp_1", "tr_pp_1-1");
        rig.f.harness.Seconds(4.0);
        m.BackToMenu();
        EXPECT_EQ(rig.states->activeState, "loading");
        rig.f.harness.Seconds(0.3);
        EXPECT_EQ(rig.InterstitialCalls().size(), adverts[exit]) << exit;
        fastExit = rig.state->activeFastExit;
    }
}

// The notice lasts three seconds. At 2.9 a switch is dropped and the mode stays quick; 0.1 later
// the notice is gone and the next switch goes through.
TEST(InGameManagerModes, AnnouncedSwitchesWithinTheNoticeAreDropped) {
    GameRig rig;
    InGameManager& m = rig.Start("tr_pp_1", "tr_pp_1-1");
    Engine::World& world = rig.f.harness.World();
    auto* modeStates = &world.CreateObject("ModeStates").AddComponent<GUIStateManager>();
    auto* buttonText = &world.CreateObject("ModeButton").AddComponent<UI::Label>();
    auto* noticeTitle = &world.CreateObject("ModeTitle").AddComponent<UI::Label>();
    m.modeUIStateManager = modeStates;
    m.modeButtonText = buttonText;
    m.modeText = noticeTitle;

    m.SwitchGameMode();
    EXPECT_EQ(m.gameMode, InGameManager::GameMode::quick);
    EXPECT_EQ(buttonText->Text(), "Hızlı\nMod");
    EXPECT_EQ(noticeTitle->Text(), "HIZLI MOD");
    EXPECT_EQ(modeStates->activeState, "display");
    rig.f.harness.Seconds(2.9);
    m.SwitchGameMode();
    EXPECT_EQ(m.gameMode, InGameManager::GameMode::quick);
    // Unannounced changes are not held back by the notice.
    m.SetGameMode(InGameManager::GameMode::quick_2, false);
    EXPECT_EQ(m.gameMode, InGameManager::GameMode::quick_2);
    // The unannounced change at 2.9 seconds did not start the notice anew, or it would still be on
    // display now.
    rig.f.harness.Seconds(0.1);
    EXPECT_EQ(modeStates->activeState, "no_display");
    m.SwitchGameMode();
    // After quick_2 the cycle returns to wise.
    EXPECT_EQ(m.gameMode, InGameManager::GameMode::wise);
    EXPECT_EQ(buttonText->Text(), "Bilge\nMod");
    // The title is in Turkish capitals, where the i of "Bilge" becomes a dotted İ.
    EXPECT_EQ(noticeTitle->Text(), "BİLGE MOD");
}

TEST(InGameManagerModes, QuickModeFreesTheSelectedWordsLettersAndTwoMore) {
    GameRig rig;
    // Built in the world of the game rig and declared after it, so it is destroyed while that
    // world still exists.
    KeyboardRig keys(rig.f.harness.World());
    rig.keyboards = keys.manager;
    rig.startMode = InGameManager::GameMode::quick;
    InGameManager& m = rig.Start("tr_pp_1", "tr_pp_1-1");
    rig.f.harness.Frame();

    std::vector<std::string> letters;
    // Repeated letters count once, since they share a key. A selected word "ANA" would give two
    // letters and so four usable keys.
    for (const Crossword::GridCell* cell : rig.f.grid->GetSelectedWord())
        if (std::find(letters.begin(), letters.end(), *cell->correctValue) == letters.end())
            letters.push_back(*cell->correctValue);
    ASSERT_FALSE(letters.empty());
    const std::vector<std::string> usable = keys.UsableLetters();
    EXPECT_EQ(usable.size(), letters.size() + 2);
    for (const std::string& letter : letters)
        EXPECT_NE(std::find(usable.begin(), usable.end(), letter), usable.end()) << letter;

    // Another keyboard keeps the mode, without a notice.
    const std::string other = keys.manager->keyboards.back().id;
    // The new layout brings its own keys, so the limit has to be applied to them again; the count
    // must come out the same.
    keys.manager->SetKeyboard(other);
    EXPECT_EQ(keys.keyboard->keyboardLayout->layoutId, other);
    EXPECT_EQ(keys.UsableLetters().size(), letters.size() + 2);
    EXPECT_FALSE(m.IsShowingModeNotice());

    m.SetGameMode(InGameManager::GameMode::wise, false);
    // Wise mode lifts the limit, so more keys than the word's letters and the two extra ones are
    // usable again.
    EXPECT_GT(keys.UsableLetters().size(), letters.size() + 2);
}

TEST(InGameManagerHints, SecondHintWithinASecondIsRefused) {
    GameRig rig;
    InGameManager& m = rig.Start("tr_pp_1", "tr_pp_1-1");
    ASSERT_TRUE(m.CanUseHint());
    m.UsedHint();
    EXPECT_FALSE(m.CanUseHint());
    rig.f.harness.Seconds(0.99);
    EXPECT_FALSE(m.CanUseHint());
    // The pause ends at one full second: 0.99 is still refused, and the last hundredth opens it.
    rig.f.harness.Seconds(0.01);
    EXPECT_TRUE(m.CanUseHint());
}

}  // namespace
