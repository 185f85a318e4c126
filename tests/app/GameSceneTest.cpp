/*
 * Plays the game scene through a GameWorld: a test opens a puzzle by pack and puzzle id, types
 * letters or taps objects by path, runs simulated frames or seconds on the harness, then reads the
 * screen state, active objects, the store, the adverts or the log. Open comes before a test uses
 * the grid or the manager, because both belong to the opened scene. Screen changes that take time
 * are awaited with WaitState under an ASSERT, so later steps do not run against the wrong screen.
 * Stored figures outlive a reopened puzzle, and in the quitting test they also pass between two
 * worlds through a common data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "game/content/PlayTimeKeys.h"
#include "game/play/InGameSettingsDrawer.h"
#include "game/play/PlayTimeTracker.h"
#include "platform/app/Application.h"
#include "platform/ui/Camera.h"
#include "tests/app/GameSceneFixture.h"
#include "tools/encipher/PackEncipherer.h"

namespace {

using Crossword::InGameManager;
using GameSceneTests::GameWorld;
using GameSceneTests::WorldOptions;
namespace Keys = Crossword::PlayTimeKeys;

// A path that finds no object counts as inactive, so EXPECT_FALSE(Active(...)) also holds for a
// path that does not exist. Keep an EXPECT_TRUE on the same path where a test can have one, and
// update the path here when an object is renamed.
bool Active(GameWorld& w, std::string_view path) {
    const Engine::Object* o = w.Find(path);
    return o && o->ActiveInHierarchy();
}

TEST(GameSceneTest, SolvingAPuzzleByTypingSavesItCountsItAndContinuesIntoTheNextPuzzle) {
    GameWorld w;
    w.Open("tr_pp_1", "tr_pp_1-1");
    ASSERT_TRUE(w.Grid().isGridGenerated);
    EXPECT_EQ(w.States().activeState, "game");
    // Read before typing, so the check further down is on the increase of one and does not depend
    // on what the store held at the start.
    const int solvedBefore = w.Store().GetTotalPuzzleSolved();

    w.TypeAnswers();
    ASSERT_TRUE(w.WaitState("puzzle_completed"));
    EXPECT_TRUE(Active(w, "Popup Canvas/Completed Screen"));
    // The half-done save goes away on solving, while the pack keeps the result under the puzzle's
    // number: "1" for tr_pp_1-1, with 1.0 for fully solved. A missing entry makes at() throw,
    // which fails the test as well.
    EXPECT_FALSE(w.HasSavedPuzzle("tr_pp_1-1"));
    EXPECT_FLOAT_EQ(w.Store().LoadPackProgressData("tr_pp_1").at("1"), 1.0f);
    EXPECT_EQ(w.Store().GetTotalPuzzleSolved(), solvedBefore + 1);
    // The solving time stopped at the solve and counts into the completed figures.
    const float seconds = w.SavedFloat(Keys::Puzzle("tr_pp_1-1"));
    // With a single puzzle solved, its time is at once the shortest and the whole sum, so both
    // figures must equal it and the count must be 1.
    EXPECT_GT(seconds, 0.0f);
    EXPECT_FLOAT_EQ(w.SavedFloat(Keys::Shortest), seconds);
    EXPECT_FLOAT_EQ(w.SavedFloat(Keys::CompletedSum), seconds);
    EXPECT_EQ(Store::FileStore::Shared().GetInt(Keys::CompletedCount, 0, w.Store().storeSettings), 1);
    // Two more seconds pass on the completed screen; a timer still running would raise the stored
    // time above the value read before.
    w.harness.Seconds(2.0);
    EXPECT_FLOAT_EQ(w.SavedFloat(Keys::Puzzle("tr_pp_1-1")), seconds);

    w.Tap("Popup Canvas/Completed Screen/Panel/Continue");
    w.harness.Frames(3);
    ASSERT_TRUE(InGameManager::Instance());
    EXPECT_EQ(w.state->activePuzzleId, "tr_pp_1-2");
    EXPECT_TRUE(w.Grid().isGridGenerated);
    EXPECT_EQ(w.States().activeState, "game");
    // Zero menu loads shows that Continue went straight to the next puzzle without passing through
    // the menu.
    EXPECT_EQ(w.menuLoads, 0);
}

TEST(GameSceneTest, ReopeningASolvedPuzzleShowsItForReviewAndLeavesWithoutAnAdvert) {
    WorldOptions options;
    // An advert is always ready here, so its absence on leaving the review means that none was
    // asked for, not that none was available.
    options.ads.readyPolicy = Services::LocalAdNetwork::ReadyPolicy::Always;
    GameWorld w(options);
    w.Open("tr_pp_1", "tr_pp_1-1");
    w.TypeAnswers();
    // The wait for the advert comes first; if that state is not met, the flow may already have
    // reached the completed screen, and the second half accepts that. Both routes must then end in
    // puzzle_completed.
    ASSERT_TRUE(w.WaitState("ad_loading") || w.States().activeState == "puzzle_completed");
    ASSERT_TRUE(w.WaitState("puzzle_completed"));

    // Opens the same puzzle again in the same world, so the solved state has to come from what was
    // stored. The continue canvas then takes the keyboard's place, since there is nothing left to
    // type.
    w.Open("tr_pp_1", "tr_pp_1-1");
    EXPECT_TRUE(w.Manager().PuzzleSolved());
    EXPECT_TRUE(Active(w, "Canvas/Continue Canvas"));
    EXPECT_FALSE(Active(w, "Canvas/Keyboard Canvas"));
    EXPECT_EQ(w.States().activeState, "game");
    w.harness.Seconds(7.0);
    w.Tap("Canvas/Top Bar/Controls/Back");
    w.harness.Frames(3);
    EXPECT_FALSE(w.network->IsInterstitialShowing());
    EXPECT_EQ(w.menuLoads, 1);
}

// A copy of the shipped resources (linked, not copied) in which one puzzle of tr_pp_1 deciphers to a
// description that does not read.
std::filesystem::path AssetsWithUnreadablePuzzle(const std::filesystem::path& root, std::string_view puzzleId) {
    namespace fs = std::filesystem;
    const fs::path source = GameSceneTests::SourceDir() / "assets/Resources";
    const fs::path packs = root / "Resources/PuzzleData/Packs/tr";
    // Also creates root / "Resources" on the way, which the links below need as their parent.
    fs::create_directories(packs);
    // PuzzleData is left out because a link to the whole folder would leave no place for a changed
    // pack; its pack files are linked one by one below.
    for (const auto& entry : fs::directory_iterator(source))
        if (entry.path().filename() != "PuzzleData")
            fs::create_symlink(entry.path(), root / "Resources" / entry.path().filename());
    // The changed pack must not be linked: opening it for writing would follow the link and
    // overwrite the shipped file.
    for (const auto& entry : fs::directory_iterator(source / "PuzzleData/Packs/tr"))
        if (entry.path().filename() != "tr_pp_1.txt") fs::create_symlink(entry.path(), packs / entry.path().filename());
    nlohmann::json pack = nlohmann::json::parse(GameSceneTests::ReadFile(source / "PuzzleData/Packs/tr/tr_pp_1.txt"));
    // The text is enciphered in the regular way under its own puzzle id, so deciphering works and
    // the failure comes afterwards, from JSON that breaks off after "rows":. The other puzzles of
    // the pack stay as they were.
    pack[std::string(puzzleId)] = Encipher::PackEncipherer::EncipherDescription(
        puzzleId, "{\"cols\": 3, \"rows\":", Encipher::PackEncipherer::BuildKeyText());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a caller can read it.
    std::ofstream(packs / "tr_pp_1.txt") << pack.dump();
    return root;
}

TEST(GameSceneTest, AMissingOrUnreadablePuzzleShowsTheErrorPopupAndSendsTheEvent) {
    struct Case {
        const char* name;
        const char* puzzleId;
        const char* logLine;
    };
    // The two cases fail at different steps, and the log line tells them apart: 999 is not in the
    // pack, so no data is found, whereas puzzle 2 is found but yields no grid. Both must end in
    // the same popup and event.
    for (const Case& c : {Case{"missing", "tr_pp_1-999", "Puzzle raw data is null or empty."},
                          Case{"unreadable", "tr_pp_1-2", "Puzzle data of tr_pp_1-2 does not build a grid."}}) {
        SCOPED_TRACE(c.name);
        GameWorld w;
        const std::filesystem::path assets = TestSupport::MakeTempDir("bulmaca-assets");
        // Set before Open, so that the pack is read from the altered copy.
        Engine::Application::SetAssetsPath(AssetsWithUnreadablePuzzle(assets, "tr_pp_1-2"));
        w.Open("tr_pp_1", c.puzzleId);
        ASSERT_TRUE(w.WaitState("popup_error_no_puzzle_data"));
        EXPECT_TRUE(Active(w, "Popup Canvas/Error Popup"));
        EXPECT_FALSE(w.Grid().isGridGenerated);
        EXPECT_TRUE(w.harness.Log().Contains(c.logLine));
        const auto& events = w.backend->analytics.Events();
        // Just one event may be sent, so a repeated report fails too. It is an ASSERT because the
        // lines below read the first element.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].name, "error_no_puzzle_data");
        EXPECT_EQ(events[0].parameterName, "puzzle_id");
        EXPECT_EQ(events[0].parameterValue, c.puzzleId);
        // Back leaves for the menu from the popup, as its button does.
        w.Back();
        w.harness.Frames(2);
        EXPECT_EQ(w.menuLoads, 1);
        // Removes the links themselves; the shipped files they point to stay.
        std::filesystem::remove_all(assets);
    }
}

TEST(GameSceneTest, TheRatingQuestionComesAtTheConfiguredCountAndYesOpensTheReview) {
    WorldOptions options;
    // With an interval of 3 and a stored total of 1, the first solve makes 2 and goes to the
    // completed screen, and the second makes 3 and brings up the question.
    options.remote = {{"android_rate_reset_index", "1"}, {"android_rate_interval_with_popup", "3"}};
    GameWorld w(options);
    w.Store().SaveTotalPuzzleSolved(1);
    w.Open("tr_pp_1", "tr_pp_1-1");
    w.TypeAnswers();
    // 2 solved since the question was last shown: below the interval.
    ASSERT_TRUE(w.WaitState("puzzle_completed"));

    w.Tap("Popup Canvas/Completed Screen/Panel/Continue");
    w.harness.Frames(3);
    w.TypeAnswers();
    ASSERT_TRUE(w.WaitState("popup_rate"));
    EXPECT_TRUE(Active(w, "Popup Canvas/Rate Popup"));
    // Showing the question must not open the review yet; only the tap on Rate below does, once,
    // after which the flow goes on to the completed screen.
    EXPECT_EQ(w.review->launches, 0);
    w.Tap("Popup Canvas/Rate Popup/Panel/Rate");
    w.harness.Frames(10);
    EXPECT_EQ(w.review->launches, 1);
    EXPECT_TRUE(w.state->hasSaidYesToRateQuestion);
    EXPECT_EQ(w.States().activeState, "puzzle_completed");
}

TEST(GameSceneTest, AnInterstitialThatNeverReportsItsClosingStillEndsInTheCompletedScreen) {
    WorldOptions options;
    options.ads.readyPolicy = Services::LocalAdNetwork::ReadyPolicy::Always;
    options.ads.interstitialSeconds = 5.0;
    options.ads.fill = true;
    GameWorld w(options);
    w.Open("tr_pp_1", "tr_pp_1-1");
    w.TypeAnswers();
    ASSERT_TRUE(w.WaitState("ad_loading"));
    w.harness.Seconds(2.0);
    EXPECT_TRUE(w.network->IsInterstitialShowing());
    // The advert was showing a moment ago, and the completed state must still follow. The limit of
    // 800 makes a flow stuck behind the advert fail here instead of hanging the run.
    EXPECT_TRUE(w.WaitState("puzzle_completed", 800));
    EXPECT_FALSE(w.network->IsInterstitialShowing());
}

TEST(GameSceneTest, HintsRevealTheLetterTheWordAndFiveLettersAndDoNothingWithoutASelection) {
    GameWorld w;
    w.Open("tr_pp_1", "tr_pp_1-1");
    Crossword::GridManager& grid = w.Grid();
    // Counts the cells that hold the right letter. Cells without a correct value, which take no
    // letter, drop out before IsCorrect is asked.
    const auto correctCount = [&] {
        int n = 0;
        for (const Crossword::GridCell* cell : grid.grid->GetCells()) n += cell->correctValue && cell->IsCorrect();
        return n;
    };
    // One whole hint: open the popup, tap the named button, and expect the game state right after
    // the tap. The 1.5 seconds then let the letters appear before a caller counts them.
    const auto hint = [&](const char* button) {
        w.Tap("Canvas/Top Bar/Controls/Hint");
        ASSERT_TRUE(w.WaitState("popup_hint"));
        w.Tap(std::string("Popup Canvas/Hint Popup/Panel/") + button);
        EXPECT_EQ(w.States().activeState, "game");
        w.harness.Seconds(1.5);
    };

    // Kept before the hint, so that the check stays on this cell even if the selection moves on.
    const int selected = grid.selectedCellIndex;
    hint("Reveal Letter");
    EXPECT_TRUE(grid.grid->GetCell(selected)->IsCorrect());
    EXPECT_EQ(correctCount(), 1);

    // Read again, as the first hint may have moved the selection. The total after this hint is
    // recorded and not computed, because the word can contain a letter that was right already.
    const std::vector<int> word = grid.GetSelectedWordIndexes();
    hint("Reveal Word");
    for (int cell : word) EXPECT_TRUE(grid.grid->GetCell(cell)->IsCorrect()) << cell;
    const int afterWord = correctCount();

    hint("Reveal Five Letters");
    // Five more right cells, no fewer: letters already right must not use up part of the hint.
    EXPECT_EQ(correctCount(), afterWord + 5);

    // Without a selection the popup still opens and closes as usual, but the two hints must change
    // no cell and log no new error.
    grid.DeselectGrid(true);
    const std::size_t errors = w.harness.Log().Texts(Engine::LogLevel::Error).size();
    hint("Reveal Letter");
    hint("Reveal Word");
    EXPECT_EQ(correctCount(), afterWord + 5);
    EXPECT_EQ(w.harness.Log().Texts(Engine::LogLevel::Error).size(), errors);
}

TEST(GameSceneTest, TheSettingsDrawerClosesOnAKeyAndOnAStateChange) {
    GameWorld w;
    w.Open("tr_pp_1", "tr_pp_1-1");
    auto& drawer = *w.harness.World().FindObjectsOfType<InGameSettingsDrawer>().front();
    w.Tap("Canvas/Top Bar/Controls/Settings");
    w.harness.Seconds(0.5);
    ASSERT_TRUE(drawer.IsOpen());
    EXPECT_TRUE(Active(w, "Canvas/Settings Panel"));
    // One button per shipped keyboard.
    EXPECT_EQ(w.Find("Canvas/Settings Panel/Body/Keyboards")->ChildCount(), 3u);

    // Kept before typing, since a typed letter can move the selection. The key that closes the
    // drawer must also enter its letter, which the last check of this block looks for.
    const int cell = w.Grid().selectedCellIndex;
    w.Type(*w.Grid().grid->GetCell(cell)->correctValue);
    w.harness.Seconds(0.5);
    EXPECT_FALSE(drawer.IsOpen());
    EXPECT_FALSE(Active(w, "Canvas/Settings Panel"));
    EXPECT_TRUE(w.Grid().grid->GetCell(cell)->IsCorrect());

    w.Tap("Canvas/Top Bar/Controls/Settings");
    w.harness.Seconds(0.5);
    ASSERT_TRUE(drawer.IsOpen());
    // The state is set directly and not through a button, which shows that the drawer closes on
    // the state change itself.
    w.States().SetState("popup_hint");
    w.harness.Seconds(0.5);
    EXPECT_FALSE(drawer.IsOpen());
    EXPECT_FALSE(Active(w, "Canvas/Settings Background"));
}

TEST(GameSceneTest, TheModeButtonSwitchesAtMostOnceInTwoSeconds) {
    GameWorld w;
    w.Open("tr_pp_1", "tr_pp_1-1");
    InGameManager& manager = w.Manager();
    ASSERT_EQ(manager.gameMode, InGameManager::GameMode::wise);
    w.Tap("Canvas/Top Bar/Controls/Mode");
    EXPECT_EQ(manager.gameMode, InGameManager::GameMode::quick);
    // The notice is not a screen state of its own: the game state has to hold while it shows.
    ASSERT_TRUE(w.WaitState("game", 1));
    EXPECT_TRUE(Active(w, "Canvas/Mode Notice"));
    EXPECT_EQ(w.Find("Canvas/Top Bar/Controls/Mode/Text")->GetComponent<UI::Label>()->Text(), "Hızlı\nMod");

    // The second tap comes one second after the switch and must be ignored. Three seconds later,
    // about four after the switch, the notice is gone and a tap switches back to wise.
    w.harness.Seconds(1.0);
    w.Tap("Canvas/Top Bar/Controls/Mode");
    EXPECT_EQ(manager.gameMode, InGameManager::GameMode::quick);
    w.harness.Seconds(3.0);
    EXPECT_FALSE(Active(w, "Canvas/Mode Notice"));
    w.Tap("Canvas/Top Bar/Controls/Mode");
    EXPECT_EQ(manager.gameMode, InGameManager::GameMode::wise);
}

TEST(GameSceneTest, QuittingMidPuzzleAndReopeningRestoresEveryRightLetterTurkishOnesIncluded) {
    const std::filesystem::path data = TestSupport::MakeTempDir("bulmaca-resume");
    // Declared outside the block so that it outlives the first world. The block destroys that
    // world before the second one opens the same data folder.
    std::vector<int> typed;
    {
        WorldOptions options;
        options.dataDir = data;
        GameWorld w(options);
        w.Open("tr_pp_1", "tr_pp_1-1");
        // Every letter but the last few, so the puzzle stays unsolved.
        w.TypeAnswers(6);
        for (const Crossword::GridCell* cell : w.Grid().grid->GetCells())
            if (cell->correctValue && cell->IsCorrect()) typed.push_back(cell->index);
        w.harness.Seconds(3.0);
        // Raised while the world still exists, so that its objects can save in answer to it.
        Engine::Application::RaiseQuit();
    }
    // Guards the loop below, which would pass without checking anything if no letter had been
    // recorded.
    ASSERT_GT(typed.size(), 10u);
    WorldOptions options;
    options.dataDir = data;
    GameWorld w(options);
    // Read before the puzzle is opened again, so the time can only come from the first world's
    // save. Three seconds ran after the typing, hence more than 2.
    EXPECT_GT(w.SavedFloat(Keys::Puzzle("tr_pp_1-1")), 2.0f);
    w.Open("tr_pp_1", "tr_pp_1-1");
    bool turkish = false;
    for (int index : typed) {
        const Crossword::GridCell& cell = *w.Grid().grid->GetCell(index);
        EXPECT_TRUE(cell.IsCorrect()) << index;
        // Values are UTF-8: a plain letter such as A takes one byte and one such as Ş takes two,
        // so a size above 1 marks a Turkish letter.
        turkish = turkish || cell.correctValue->size() > 1;
    }
    EXPECT_TRUE(turkish) << "no Turkish letter among the typed ones";
    EXPECT_FALSE(w.Manager().PuzzleSolved());
    std::filesystem::remove_all(data);
}

TEST(GameSceneTest, SolvingTimePausesInTheBackground) {
    GameWorld w;
    w.Open("tr_pp_1", "tr_pp_1-1");
    auto& timer = *w.harness.World().FindObjectsOfType<Crossword::PlayTimeTracker>().front();
    ASSERT_TRUE(timer.IsRunning());
    w.harness.Seconds(2.0);
    Engine::Application::RaisePause();
    const double atPause = timer.SessionSeconds();
    // Frames go on running during the pause, so game time advances by five seconds and only the
    // tracker stands still.
    w.harness.Seconds(5.0);
    EXPECT_DOUBLE_EQ(timer.SessionSeconds(), atPause);
    Engine::Application::RaiseResume();
    w.harness.Seconds(1.0);
    EXPECT_NEAR(timer.SessionSeconds(), atPause + 1.0, 0.02);
    // One puzzle has been played, so the total over all puzzles must equal its own time.
    EXPECT_FLOAT_EQ(w.SavedFloat(Keys::Total), w.SavedFloat(Keys::Puzzle("tr_pp_1-1")));
}

TEST(GameSceneTest, TheZoomTutorialShowsOverThePlayScreenUntilItsTimeIsUpAndIsCounted) {
    GameWorld w;
    // One below the limit, so that this opening is the last that may show the tutorial; the stored
    // count then reaches the limit.
    w.state->zoomTutorialDisplayedCount = w.state->zoomTutorialShouldDisplayFor - 1;
    w.Open("tr_pp_1", "tr_pp_1-1");
    w.harness.Seconds(0.5);
    EXPECT_TRUE(Active(w, "Canvas/Zoom Tutorial"));
    EXPECT_EQ(w.States().activeState, "game");
    EXPECT_EQ(w.Store().GetZoomTutorialDisplayedCount(), w.state->zoomTutorialShouldDisplayFor);
    // The keyboard still types while it shows.
    const int cell = w.Grid().selectedCellIndex;
    w.Type(*w.Grid().grid->GetCell(cell)->correctValue);
    EXPECT_TRUE(w.Grid().grid->GetCell(cell)->IsCorrect());
    w.harness.Seconds(2.0);
    EXPECT_FALSE(Active(w, "Canvas/Zoom Tutorial"));

    // Shown as often as the game state asks, then no more.
    w.Open("tr_pp_1", "tr_pp_1-1");
    w.harness.Seconds(0.5);
    EXPECT_FALSE(Active(w, "Canvas/Zoom Tutorial"));
}

TEST(GameSceneTest, TheWholeGridShowsInsideTheViewportOnceThePuzzleHasOpened) {
    for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{540, 960}}) {
        GameWorld w(width, height);
        w.Open("tr_pp_1", "tr_pp_1-1");
        w.harness.Seconds(1.0);
        const UI::Camera& camera = *UI::Camera::Main();
        const Crossword::GridManager& grid = w.Grid();
        // Cells are one unit wide and centred on whole coordinates, so the outer edge lies half a
        // unit before the first cell's centre. With a border of 1 and 10 columns, the playable
        // part runs from 0.5 to 10.5.
        const float low = grid.gridBorder - 0.5f;
        const Engine::Vec2 a = camera.WorldToScreenPoint({low, low, 0.0f});
        const Engine::Vec2 b = camera.WorldToScreenPoint({low + grid.gridCols, low + grid.gridRows, 0.0f});
        const Engine::Rect view = camera.PixelRect();
        // Half a pixel of slack on each side absorbs rounding in the projection.
        EXPECT_GE(a.x, view.x - 0.5f);
        EXPECT_GE(a.y, view.y - 0.5f);
        EXPECT_LE(b.x, view.x + view.width + 0.5f);
        EXPECT_LE(b.y, view.y + view.height + 0.5f);
    }
}

}  // namespace
