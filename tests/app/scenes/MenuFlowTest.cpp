/*
 * Plays through the menu as a player would, with taps and the back button, and reads the outcome
 * from object paths, label texts, the active GUI state and the game state. Each test starts its
 * own MenuWorld, which has normally run from the intro to the lobby already. Taps let frames pass
 * so that slides and popups settle; a test that needs to see something in between passes a smaller
 * settle count. Scene changes are awaited with RunUntilScene.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/content/SaveLoadManager.h"
#include "menus/PacksBackButton.h"
#include "platform/app/Application.h"
#include "platform/render/Bitmap.h"
#include "platform/render/CairoRenderer.h"
#include "platform/store/FileStore.h"
#include "tests/app/scenes/MenuWorld.h"
#include "toolkit/widgets/DockManager.h"
#include "toolkit/widgets/PageManager.h"

namespace {

using MenuTests::DockItem;
using MenuTests::MenuWorld;
using MenuTests::PackCard;
using MenuTests::PuzzleCell;
using MenuTests::TodayCell;

// The path must lead to an object that carries a PageManager, since neither lookup is checked for
// null.
Tarvel::TavUI::PageManager& Pages(const MenuWorld& w, std::string_view path) {
    return *w.Find(path)->GetComponent<Tarvel::TavUI::PageManager>();
}
// Gives the index of the first selected item, or -1 when none is selected. In these tests 0 is
// selected at the start, 1 after a tap on Packs and 3 after Statistics.
int SelectedDockItem(const MenuWorld& w) {
    const auto& items = w.Find("Canvas/Dock")->GetComponent<Tarvel::TavUI::DockManager>()->dockItems;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]->isSelected) return static_cast<int>(i);
    return -1;
}
// Two nested page sets: page 1 of the lobby's set is Packs, which has its own manager with the
// pack list at 0 and the puzzle list at 1.
constexpr std::string_view LobbyPages = "Canvas/Lobby/Pages";
constexpr std::string_view PackPages = "Canvas/Lobby/Pages/Packs";

TEST(MenuFlow, TheIntroShowsTheGamesNameFromItsFirstFrame) {
    // The last argument leaves the world before its first frame, so the frame drawn below is the
    // very first one.
    MenuWorld w("light", 540, 960, Engine::DateTime(2024, 3, 14, 10, 0, 0), false);
    Render::Bitmap frame(540, 960);
    Render::CairoRenderer cairo(&frame);
    w.renderer->SetRenderer(&cairo);
    w.harness.Frame();
    // The drawing renderer is local and dies before the world does, so the counting one goes back
    // in before more frames run.
    w.renderer->SetRenderer(&w.counting);
    EXPECT_EQ(w.World().ActiveSceneName(), "Intro");
    EXPECT_EQ(cairo.FramesDrawn(), 1u);
    EXPECT_EQ(w.Text("Canvas/Title"), "Bulmaca");
    const Engine::Color corner = frame.ColorAt(4, 4);
    // The tolerance of 0.02 is about five steps of a 0 to 255 channel, so small rounding
    // differences in drawing pass.
    EXPECT_NEAR(corner.r, 0xF4 / 255.0f, 0.02f);
    EXPECT_NEAR(corner.b, 0xEA / 255.0f, 0.02f);
    w.RunUntilScene("Menu");
}

TEST(MenuFlow, AFreshStartReachesTheLobbyWithTodaysPuzzlesTheActiveBookAndTheCountdown) {
    MenuWorld w;
    EXPECT_EQ(w.ActiveState(), "lobby");
    EXPECT_TRUE(w.Active("Canvas/Lobby"));
    EXPECT_TRUE(w.Active("Canvas/Dock"));
    for (const char* hidden :
         {"Canvas/Daily", "Canvas/Locked Daily", "Canvas/Locked Pack", "Canvas/Update", "Canvas/Loading"})
        EXPECT_FALSE(w.Active(hidden)) << hidden;
    EXPECT_EQ(w.Text(std::string(TodayCell) + "/Card/Day Name"), "14 Mart Perşembe");
    // The fake clock stands at 10:00, which leaves 14 hours until midnight.
    EXPECT_EQ(w.Text("Canvas/Lobby/Pages/Home/Daily Strip/Countdown/Time"), "14:00:00");
    EXPECT_EQ(w.Text("Canvas/Lobby/Pages/Home/Continue/Available/Puzzle"), "Paket 1 - Bulmaca 1");
    EXPECT_EQ(w.Text("Canvas/Lobby/Pages/Home/Packs/Active Book/Title"), "Paket 1");
    EXPECT_EQ(SelectedDockItem(w), 0);

    w.Tap(TodayCell);
    EXPECT_EQ(w.ActiveState(), "daily_puzzle_select");
    EXPECT_EQ(w.Text("Canvas/Daily/Card/Date"), "14 Mart 2024");
    for (const char* name : {"Mini Bulmaca", "Orta Bulmaca", "Büyük Bulmaca"})
        EXPECT_TRUE(w.Active(std::string("Canvas/Daily/Card/") + name)) << name;
    w.Tap("Canvas/Daily/Card/Mini Bulmaca", 5);
    // The id carries the day of the tapped cell: 2403-14 for 14 March 2024.
    EXPECT_EQ(w.State().activePuzzleId, "tr_dp2403-14_ds");
    w.RunUntilScene("Game");
}

TEST(MenuFlow, TheContinueButtonLoadsTheContinuePuzzleAndTheMenuComesBackRefreshed) {
    MenuWorld w;
    // Only one settling frame, so that the loading state is read before the Game scene takes over.
    w.Tap("Canvas/Lobby/Pages/Home/Continue", 1);
    EXPECT_EQ(w.ActiveState(), "loading");
    EXPECT_TRUE(w.Active("Canvas/Loading"));
    w.RunUntilScene("Game");
    EXPECT_EQ(w.State().activePuzzleId, "tr_pp_1-1");

    w.World().LoadSceneAsync("Menu");
    w.RunUntilScene("Menu");
    // RunUntilScene stops as soon as the scene is active; a few more frames let the new menu fill
    // its labels before they are read.
    w.harness.Frames(3);
    EXPECT_EQ(w.ActiveState(), "lobby");
    EXPECT_EQ(w.Text("Canvas/Lobby/Pages/Home/Continue/Available/Puzzle"), "Paket 1 - Bulmaca 1");
}

TEST(MenuFlow, AfterAPuzzleOfAPackThePacksTabShowsThatPack) {
    MenuWorld w;
    w.Tap(DockItem("Packs"));
    EXPECT_EQ(Pages(w, LobbyPages).CurrentIndex(), 1);
    w.Tap(PackCard(1));
    EXPECT_EQ(Pages(w, PackPages).CurrentIndex(), 1);
    EXPECT_EQ(w.Text(std::string(MenuTests::PuzzleListPage) + "/Header/Pack Name"), "Paket 1");
    // Cells are named by row and column: puzzle 5 is in "PuzzleRow 3 to 5" as "Puzzle 2".
    w.Tap(PuzzleCell(5), 5);
    w.RunUntilScene("Game");
    EXPECT_EQ(w.State().activePuzzleId, "tr_pp_1-5");
    EXPECT_EQ(w.State().continuePuzzleId, "tr_pp_1-5");

    w.World().LoadSceneAsync("Menu");
    w.RunUntilScene("Menu");
    w.harness.Frames(3);
    EXPECT_EQ(w.Text("Canvas/Lobby/Pages/Home/Continue/Available/Puzzle"), "Paket 1 - Bulmaca 5");
    // No pack card is tapped this time: the tab must open on the puzzle list of the pack just
    // played, and Back then leads to the pack list.
    w.Tap(DockItem("Packs"));
    EXPECT_TRUE(w.Active(MenuTests::PuzzleListPage));
    EXPECT_EQ(w.Text(std::string(MenuTests::PuzzleListPage) + "/Header/Pack Name"), "Paket 1");
    w.Tap(std::string(MenuTests::PuzzleListPage) + "/Back");
    EXPECT_EQ(Pages(w, PackPages).CurrentIndex(), 0);
}

TEST(MenuFlow, ALockedDailyAndALockedPackShowTheirPopups) {
    MenuWorld w;
    w.Tap(TodayCell);
    w.Tap("Canvas/Daily/Card/Büyük Bulmaca");
    EXPECT_EQ(w.ActiveState(), "popup_locked_daily_puzzle");
    EXPECT_TRUE(w.Active("Canvas/Locked Daily"));
    // The popup lies over the lobby, which stays active beneath it.
    EXPECT_TRUE(w.Active("Canvas/Lobby"));
    w.Tap("Canvas/Locked Daily/Card/Button");
    // Closing the popup goes back one step to the daily selection, not to the lobby, so a second
    // close is needed.
    EXPECT_EQ(w.ActiveState(), "daily_puzzle_select");
    w.Tap("Canvas/Daily/Card/Close");
    EXPECT_EQ(w.ActiveState(), "lobby");
    EXPECT_FALSE(w.Active("Canvas/Daily"));

    w.Tap(DockItem("Packs"));
    w.Tap(PackCard(2));
    EXPECT_EQ(w.ActiveState(), "popup_locked_puzzle_pack");
    EXPECT_TRUE(w.Active("Canvas/Locked Pack"));
    w.Back();
    EXPECT_EQ(w.ActiveState(), "lobby");
    EXPECT_FALSE(w.Active("Canvas/Locked Pack"));
}

TEST(MenuFlow, BackFromThePopupsReturnsToTheLobbyAndFromTheLobbyQuits) {
    MenuWorld w;
    w.Tap(TodayCell);
    w.Back();
    EXPECT_EQ(w.ActiveState(), "lobby");
    // The quit request belongs to the application and not to one world; MenuWorld's destructor
    // resets the application between tests.
    EXPECT_FALSE(Engine::Application::QuitRequested());
    w.Back();
    EXPECT_TRUE(Engine::Application::QuitRequested());
    EXPECT_TRUE(w.harness.Log().Contains("Quitting game..."));
}

TEST(MenuFlow, ThePackCardOpensThePackItShows) {
    MenuWorld w;
    // Tapping a choice only changes which pack the card shows; the tap on the card itself opens
    // it.
    w.Tap("Canvas/Lobby/Pages/Home/Packs/Pack Card/Choices/Choice tr_pp_2");
    EXPECT_EQ(w.Text("Canvas/Lobby/Pages/Home/Packs/Pack Card/Pack/Title"), "Paket 2");
    w.Tap("Canvas/Lobby/Pages/Home/Packs/Pack Card/Pack");
    EXPECT_EQ(w.ActiveState(), "lobby");
    EXPECT_EQ(Pages(w, LobbyPages).CurrentIndex(), 1);
    EXPECT_EQ(SelectedDockItem(w), 1);
    EXPECT_TRUE(w.Active(MenuTests::PuzzleListPage));
    EXPECT_EQ(w.Text(std::string(MenuTests::PuzzleListPage) + "/Header/Pack Name"), "Paket 2");

    // The active book (pack 1) turns to its own list, not to the one shown last.
    w.Tap(DockItem("Home"));
    w.Tap("Canvas/Lobby/Pages/Home/Packs/Active Book");
    EXPECT_EQ(Pages(w, LobbyPages).CurrentIndex(), 1);
    EXPECT_EQ(SelectedDockItem(w), 1);
    EXPECT_EQ(w.Text(std::string(MenuTests::PuzzleListPage) + "/Header/Pack Name"), "Paket 1");
}

// A second dock tap while the pages slide is served after the slide; the dock and the page agree, and
// the second report of each slide changes nothing.
TEST(MenuFlow, TheDockFollowsThePageThroughQuickTaps) {
    MenuWorld w;
    // With no settling frames the tap ends while the slide is still running, which the assertion
    // confirms before the second tap relies on it.
    w.Tap(DockItem("Packs"), 0);
    ASSERT_TRUE(Pages(w, LobbyPages).IsChanging());
    // Sixty frames leave time for the rest of the first slide and the whole of the second.
    w.Tap(DockItem("Statistics"), 60);
    EXPECT_EQ(Pages(w, LobbyPages).CurrentIndex(), 3);
    EXPECT_EQ(SelectedDockItem(w), 3);
    EXPECT_TRUE(w.Active("Canvas/Lobby/Pages/Statistics"));
    EXPECT_FALSE(w.Active("Canvas/Lobby/Pages/Packs"));

    w.Tap(DockItem("Packs"));
    w.Tap(PackCard(1));
    const auto* back = w.Find(std::string(MenuTests::PuzzleListPage) + "/Back")->GetComponent<PacksBackButton>();
    EXPECT_TRUE(back->IsDisplayed());
    EXPECT_FLOAT_EQ(back->GetObject().Transform().AnchoredPosition().x, -20.0f);
    w.Tap(std::string(MenuTests::PuzzleListPage) + "/Back");
    EXPECT_FALSE(back->IsDisplayed());
    // Back turns only the inner pages, so the dock stays on Packs.
    EXPECT_EQ(SelectedDockItem(w), 1);
}

TEST(MenuFlow, PlayedDatesReachTheDiskAtTheMenuStartAndTheSaveOnPauseAndQuit) {
    MenuWorld w;
    // Each check opens a new FileStore on the data folder, so the values come from what was
    // written there and not from a store already in use. The manager's own settings are passed so
    // that the file is read the way it was written.
    Store::FileStore disk(w.harness.DataDir());
    const Store::Settings settings = Crossword::SaveLoadManager::Instance()->storeSettings;
    EXPECT_EQ(disk.GetDateTimes("playedDates", {}, settings),
              (std::vector<Engine::DateTime>{Engine::DateTime(2024, 3, 14)}));

    Crossword::SaveLoadManager::Instance()->SaveTotalPuzzleSolved(7);
    Engine::Application::RaisePause();
    Store::FileStore again(w.harness.DataDir());
    EXPECT_EQ(again.GetInt("totalPuzzleSolved", 0, settings), 7);

    // A value other than 7 shows that the quit wrote the file again, since the pause had already
    // stored 7.
    Crossword::SaveLoadManager::Instance()->SaveTotalPuzzleSolved(9);
    Engine::Application::RaiseQuit();
    Store::FileStore atQuit(w.harness.DataDir());
    EXPECT_EQ(atQuit.GetInt("totalPuzzleSolved", 0, settings), 9);
}

}  // namespace
