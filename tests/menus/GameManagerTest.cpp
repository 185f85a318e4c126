/*
 * Runs the menu's game manager against a save manager on disk and a state manager, then checks the
 * game state, the saved values, the active screen and the log. A test seeds the save first and
 * calls Start() afterwards, because the manager reads the save while starting. What it works out
 * lands in the fixture's shared GameState, and parts of it, such as the continue puzzle and the
 * played dates, are written back to the save. Tests of later actions change the save after Start()
 * and then call the manager directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/content/GameState.h"
#include "game/content/SaveLoadManager.h"
#include "menus/ContinueButton.h"
#include "menus/GameManager.h"
#include "platform/app/Application.h"
#include "platform/engine/World.h"
#include "platform/time/FakeClock.h"
#include "platform/tween/Manager.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "tests/support/Harness.h"
#include "toolkit/screens/GUIStateManager.h"

namespace {

using Crossword::GameManager;
using Engine::DateTime;

// The shipped packs (four normal packs of twelve), a save manager over a fresh folder, a fixed date
// and a menu with a continue button, pack areas and a state manager knowing "loading" and the popup.
struct MenuFixture {
    MenuFixture() {
        // Application settings are static and outlive a test, so they are cleared before the data
        // path is set; a reset after that could undo the path.
        Engine::Application::Reset();
        Engine::Application::SetPersistentDataPath(h.DataDir() / "data");
        // The afternoon time matters: the played dates expected below are midnights, so a stored
        // time of day would show up as a difference.
        Engine::Clock::SetCurrent(std::make_shared<Engine::FakeClock>(DateTime(2024, 3, 10, 15, 30, 0)));
        save = &h.World().CreateObject("SaveLoadManager").AddComponent<Crossword::SaveLoadManager>();
        // The scene needs a builder under this name before the manager can load it; one empty
        // object is enough to check the active scene name.
        h.World().RegisterScene("Game", [](Engine::World& w) { w.CreateObject("GameRoot"); });
        states = &h.World().CreateObject("States").AddComponent<GUIStateManager>();
        states->states = {{"home", {}}, {"loading", {}}, {"popup_locked_puzzle_pack", {}}};
        packArea = &h.World().CreateObject("Packs");
        packAreaCompleted = &h.World().CreateObject("PacksCompleted");
        // Starts hidden, so the test with every puzzle completed can see the two areas swap.
        packAreaCompleted->SetActive(false);
        Engine::Object& buttonObject = h.World().CreateObject("Continue");
        // The button stays inactive while its references are filled in. Start() activates it after
        // the manager, when the continue puzzle is already in the state.
        buttonObject.SetActive(false);
        button = &buttonObject.AddComponent<Crossword::ContinueButton>();
        button->gameState = &state;
        button->puzzleText = h.World().CreateObject("Text", &buttonObject).AddComponent<UI::Label>();
        button->puzzleAvailablePanel = h.World().CreateObject("Available", &buttonObject);
        button->puzzleCompletedPanel = h.World().CreateObject("Completed", &buttonObject);
        button->puzzleCompletedPanel->SetActive(false);
    }
    ~MenuFixture() {
        // The fake clock is installed globally, so it is removed here to keep the fixed date out
        // of the next test.
        Engine::Clock::SetCurrent(nullptr);
        Engine::Application::Reset();
    }

    // Adds the manager to an inactive object, wires it and only then activates it, so its startup
    // code sees the references. The button follows, and one frame lets both finish starting.
    // Anything the manager should find in the save must be written before this call.
    GameManager& Start() {
        Engine::Object& o = h.World().CreateObject("GameManager");
        o.SetActive(false);
        auto& m = o.AddComponent<GameManager>();
        m.gameState = &state;
        m.guiStateManager = states;
        m.continueButton = button;
        m.packContainer = packArea;
        m.packContainerCompleted = packAreaCompleted;
        o.SetActive(true);
        button->GetObject().SetActive(true);
        h.Frame();
        return m;
    }
    // Progress is stored under the bare number, "1" to "12", while continue ids carry the pack as
    // well, as in "tr_pp_1-1".
    void CompleteAll(std::string_view packId, int count) {
        for (int i = 1; i <= count; ++i) save->SavePuzzleProgress(packId, std::to_string(i), 1.0f, false);
    }

    // Owns the world that the raw pointers below point into, so they are valid only as long as the
    // harness is.
    TestSupport::Harness h{0.01};
    Crossword::SaveLoadManager* save = nullptr;
    GUIStateManager* states = nullptr;
    Engine::Object* packArea = nullptr;
    Engine::Object* packAreaCompleted = nullptr;
    Crossword::ContinueButton* button = nullptr;
    Crossword::GameState state;
};

// Consecutive midnights in March 2024: Days(8, 2) gives the 8th and the 9th.
std::vector<DateTime> Days(int firstDay, int count) {
    std::vector<DateTime> out;
    for (int i = 0; i < count; ++i) out.push_back(DateTime(2024, 3, firstDay + i));
    return out;
}

TEST(GameManager, CreationAsksForSixtyFramesAndAWakeScreen) {
    MenuFixture f;
    // A different rate is set first, so the 60 below must come from the manager and not from a
    // default or an earlier value.
    Engine::Application::SetTargetFrameRate(30);
    f.Start();
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
    EXPECT_TRUE(Engine::Application::KeepScreenAwake());
}

TEST(GameManager, AFreshSaveContinuesTheFirstPuzzleAndPlaysToday) {
    MenuFixture f;
    auto& m = f.Start();
    EXPECT_TRUE(f.h.Log().Contains("gameState: GameState"));
    // The four normal packs are only part of the shipped list, which holds seven in all.
    EXPECT_EQ(f.state.puzzlePackDataArray.size(), 7u);
    EXPECT_EQ(f.state.continuePack, "tr_pp_1");
    EXPECT_EQ(f.state.continuePuzzleId, "tr_pp_1-1");
    EXPECT_EQ(f.state.selectedPack, "tr_pp_1");
    // Stops the test here if no pack data was found, since the next line dereferences it.
    ASSERT_TRUE(f.state.continuePackData);
    EXPECT_EQ(f.state.continuePackData->id, "tr_pp_1");
    EXPECT_EQ(f.state.playedDates, std::vector<DateTime>{DateTime(2024, 3, 10)});
    EXPECT_EQ(f.save->GetPlayedDates(), std::vector<DateTime>{DateTime(2024, 3, 10)});
    EXPECT_EQ(f.save->GetContinuePuzzleId(), "tr_pp_1-1");
    EXPECT_EQ(f.state.zoomTutorialShouldDisplayFor, 2);
    EXPECT_FALSE(m.hasCompletedAllPacks);
    EXPECT_EQ(f.button->puzzleText->Text(), "Paket 1 - Bulmaca 1");
    EXPECT_TRUE(f.packArea->ActiveSelf());
}

TEST(GameManager, PlayedDatesKeepTheSixLatestAndToday) {
    struct Case {
        std::vector<DateTime> stored;
        std::vector<DateTime> kept;
    };
    // Stored days 1 to 9 are cut to the last six, 4 to 9, before today is added, which leaves
    // seven entries. Adding today first and cutting afterwards would leave 5 to 10 instead.
    std::vector<DateTime> nineThenToday = Days(4, 6);
    nineThenToday.push_back(DateTime(2024, 3, 10));
    const Case cases[] = {
        {Days(1, 9), nineThenToday},  // the first three go, today comes
        {Days(5, 6), Days(5, 6)},     // six ending with today stay as they are
        {Days(8, 2), {DateTime(2024, 3, 8), DateTime(2024, 3, 9), DateTime(2024, 3, 10)}},
    };
    for (const Case& c : cases) {
        // A new fixture for each case gives it an empty save folder, so dates from the previous
        // case cannot mix in.
        MenuFixture f;
        f.save->SavePlayedDates(c.stored);
        f.Start();
        EXPECT_EQ(f.state.playedDates, c.kept);
        EXPECT_EQ(f.save->GetPlayedDates(), c.kept);
    }
}

TEST(GameManager, SavedCountersReachTheState) {
    MenuFixture f;
    // The numbers differ from one another, so a value loaded into the wrong field is noticed.
    f.save->SaveTotalPuzzleSolved(7);
    f.save->SaveRateResetIndex(2);
    f.save->SaveTotalSolvedWhenLastRateDisplayed(5);
    f.save->SaveHasSaidYesToRateQuestion(true);
    f.save->SaveZoomTutorialDisplayedCount(1);
    f.Start();
    EXPECT_EQ(f.state.totalSolved, 7);
    EXPECT_EQ(f.state.rateResetIndex, 2);
    EXPECT_EQ(f.state.totalSolvedWhenLastRateDisplayed, 5);
    EXPECT_TRUE(f.state.hasSaidYesToRateQuestion);
    EXPECT_EQ(f.state.zoomTutorialDisplayedCount, 1);
}

TEST(GameManager, ACompletedContinuePuzzleMovesOnAndPackProgressIsLoaded) {
    MenuFixture f;
    // The saved continue puzzle, number 3, is finished and number 4 is half done. The manager must
    // step to 4, write that back to the save and load the 0.5 into the pack.
    f.save->SaveContinueButtonData("tr_pp_2", "tr_pp_2-3");
    f.save->SavePuzzleProgress("tr_pp_2", "3", 1.0f, false);
    f.save->SavePuzzleProgress("tr_pp_2", "4", 0.5f, false);
    f.Start();
    EXPECT_EQ(f.state.continuePack, "tr_pp_2");
    EXPECT_EQ(f.state.continuePuzzleId, "tr_pp_2-4");
    EXPECT_EQ(f.save->GetContinuePuzzleId(), "tr_pp_2-4");
    EXPECT_FLOAT_EQ(f.state.FindPack("tr_pp_2")->puzzleProgressList.at("4"), 0.5f);
    EXPECT_EQ(f.button->puzzleText->Text(), "Paket 2 - Bulmaca 4");
}

TEST(GameManager, AnUnknownSavedPackContinuesWithTheStarterPack) {
    MenuFixture f;
    // No shipped pack has this id, so the lookup fails and the pack data falls back to "tr_pp_1".
    f.save->SaveContinueButtonData("tr_pp_99", "tr_pp_99-2");
    auto& m = f.Start();
    ASSERT_TRUE(f.state.continuePackData);
    EXPECT_EQ(f.state.continuePackData->id, "tr_pp_1");
    EXPECT_FALSE(m.hasCompletedAllPacks);
}

TEST(GameManager, EveryPuzzleCompletedShowsTheCompletedAreas) {
    MenuFixture f;
    // All 48 puzzles of the normal packs are finished, so there is no next puzzle to continue
    // with.
    for (const char* pack : {"tr_pp_1", "tr_pp_2", "tr_pp_3", "tr_pp_4"}) f.CompleteAll(pack, 12);
    auto& m = f.Start();
    EXPECT_TRUE(m.hasCompletedAllPacks);
    EXPECT_TRUE(f.button->ShowsCompleted());
    EXPECT_TRUE(f.h.Log().Contains("All Completed"));
    EXPECT_FALSE(f.button->puzzleAvailablePanel->ActiveSelf());
    EXPECT_TRUE(f.button->puzzleCompletedPanel->ActiveSelf());
    EXPECT_FALSE(f.packArea->ActiveSelf());
    EXPECT_TRUE(f.packAreaCompleted->ActiveSelf());
}

TEST(GameManager, SelectingAPackLoadsItsProgressAndTellsTheListener) {
    MenuFixture f;
    auto& m = f.Start();
    int changes = 0;
    // Attached after Start(), so only the two selections below are counted; the instant variant
    // has to notify as well.
    m.OnMenuSelectedPackChange = [&changes] { ++changes; };
    // Saved after startup, so the 0.25 can reach the pack only if selecting it reads the save
    // again.
    f.save->SavePuzzleProgress("tr_pp_3", "2", 0.25f, false);
    m.SetMenuSelectedPackId("tr_pp_3");
    EXPECT_EQ(f.state.selectedPack, "tr_pp_3");
    ASSERT_TRUE(f.state.selectedPackData);
    EXPECT_EQ(f.state.selectedPackData->id, "tr_pp_3");
    EXPECT_FLOAT_EQ(f.state.selectedPackData->puzzleProgressList.at("2"), 0.25f);
    m.SetMenuSelectedPackIdInstant("tr_pp_4");
    EXPECT_EQ(f.state.selectedPack, "tr_pp_4");
    EXPECT_EQ(changes, 2);
}

TEST(GameManager, StartingFromPacksShowsLoadingThenLoadsTheGameScene) {
    MenuFixture f;
    auto& m = f.Start();
    // Puzzle 1 becomes complete after startup has already picked it as the continue puzzle, so the
    // step to puzzle 2 has to happen during activation.
    f.save->SavePuzzleProgress("tr_pp_1", "1", 1.0f, false);
    f.state.SetSelectedPuzzle("tr_pp_1", "tr_pp_1-1");
    // A ten second tween cannot finish within the three frames below. The scene change must drop
    // it without calling its completion handler.
    Engine::Object& moving = f.h.World().CreateObject("Moving");
    bool tweenCompleted = false;
    Tween::LocalMoveX(moving, 500.0f, 10.0f).OnComplete([&tweenCompleted] { tweenCompleted = true; });
    m.ActivateGameFromPacks();
    EXPECT_EQ(f.states->activeState, "loading");
    // The completed puzzle is still the one played; the continue puzzle moves on.
    EXPECT_EQ(f.state.activePuzzleId, "tr_pp_1-1");
    EXPECT_EQ(f.state.continuePuzzleId, "tr_pp_1-2");
    f.h.Frames(3);
    EXPECT_EQ(f.h.World().ActiveSceneName(), "Game");
    EXPECT_EQ(Tween::Manager::Current().ActiveCount(), 0);
    EXPECT_FALSE(tweenCompleted);
}

TEST(GameManager, StartingADailyPuzzleMakesItActive) {
    MenuFixture f;
    auto& m = f.Start();
    // The pack id carries the two-digit year and month of the date passed in: March 2024 gives
    // 2403.
    m.ActivateGameFromDailyPuzzles(DateTime(2024, 3, 9), 1);
    EXPECT_EQ(f.state.activePackId, "tr_dp2403");
    EXPECT_EQ(f.states->activeState, "loading");
    f.h.Frames(3);
    EXPECT_EQ(f.h.World().ActiveSceneName(), "Game");
}

TEST(GameManager, ALockedPackKeepsItsDescribedProgressUntilSelected) {
    MenuFixture f;
    // A small pack folder replaces the shipped one, because this test needs a pack described as
    // locked with a progress of its own.
    const auto resources = f.h.DataDir() / "assets" / "Resources" / "Packs";
    std::filesystem::create_directories(resources);
    std::ofstream(resources / "manifest.json") << R"(["tr_pp_1", "tr_pp_2"])";
    std::ofstream(resources / "tr_pp_1.json")
        << R"({"packType": 0, "id": "tr_pp_1", "packName": "1", "puzzleCount": 12, "isReady": true})";
    std::ofstream(resources / "tr_pp_2.json") << R"({"packType": 0, "id": "tr_pp_2", "packName": "2",
        "puzzleCount": 12, "isReady": true, "isLocked": true, "packProgress": 0.3})";
    // Has to come after the fixture's constructor, which resets the application settings, and
    // before Start(), which reads the packs.
    Engine::Application::SetAssetsPath(f.h.DataDir() / "assets");
    f.save->SavePuzzleProgress("tr_pp_2", "1", 1.0f, false);
    auto& m = f.Start();
    ASSERT_EQ(f.state.puzzlePackDataArray.size(), 2u);
    // One of twelve puzzles is finished in the save, yet the described 0.3 stands until the pack
    // is selected. Then it is worked out anew as 1 / 12, about 0.083.
    EXPECT_FLOAT_EQ(f.state.FindPack("tr_pp_2")->packProgress, 0.3f);
    m.SetMenuSelectedPackId("tr_pp_2");
    EXPECT_FLOAT_EQ(f.state.FindPack("tr_pp_2")->packProgress, 1.0f / 12.0f);
}

TEST(GameManager, LockedPackPopupAndQuit) {
    MenuFixture f;
    auto& m = f.Start();
    m.DisplayLockedPackPopup();
    EXPECT_EQ(f.states->activeState, "popup_locked_puzzle_pack");
    // Quitting only records a request here, so the test goes on and can read it.
    m.QuitGame();
    EXPECT_TRUE(f.h.Log().Contains("Quitting game..."));
    EXPECT_TRUE(Engine::Application::QuitRequested());
}

TEST(GameManager, WithoutAGameStateItOnlyLogs) {
    MenuFixture f;
    // Built without Start(), so the manager comes up active with its gameState still null.
    Engine::Object& o = f.h.World().CreateObject("GameManager");
    auto& m = o.AddComponent<GameManager>();
    f.h.Frame();
    m.SetMenuSelectedPackId("tr_pp_1");
    m.ActivateGameFromPacks();
    // A lower bound, as startup may log the same error besides the two calls above.
    EXPECT_GE(f.h.Log().Count("Error! gameState is null!"), 2u);
    EXPECT_EQ(m.GetGameState(), nullptr);
}

}  // namespace
