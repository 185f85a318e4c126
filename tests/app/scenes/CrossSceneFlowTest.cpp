/*
 * Plays whole journeys through a MenuWorld: from the lobby into the game scene and back, checking
 * that what happened in one scene shows in the other. The tests tap objects by path, and the
 * helpers wait for a scene or state and then run some frames more so that its screens are up. The
 * game's objects exist only while its scene is loaded, so they are looked up through
 * InGameManager::Instance() after each change of scene. The clock, the adverts and the preferences
 * file are under the test's control, which makes dates and outcomes repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/content/PlayTimeKeys.h"
#include "game/content/SaveLoadManager.h"
#include "game/play/GridManager.h"
#include "game/play/InGameManager.h"
#include "menus/DailyStreakManager.h"
#include "menus/HomeDailyCellViewFirstDay.h"
#include "menus/HomeDailyScrollerController.h"
#include "menus/StatCellViewItem.h"
#include "menus/StatsCalculator.h"
#include "platform/app/Preferences.h"
#include "platform/render/Bitmap.h"
#include "platform/render/CairoRenderer.h"
#include "platform/text/Utf8.h"
#include "platform/ui/ListView.h"
#include "tests/app/scenes/MenuWorld.h"
#include "toolkit/calendar/CalendarDay.h"
#include "toolkit/calendar/TavCalendar.h"
#include "toolkit/keyboard/TavKeyboard.h"
#include "toolkit/theme/ThemeLibrary.h"

// Flows that start in the menu, go through the game scene and come back, on the shipped content.
namespace {

using MenuTests::DockItem;
using MenuTests::MenuWorld;
using MenuTests::TodayCell;

// Common start of the archive's object paths. It is a string_view, so callers turn it into a
// std::string before appending.
constexpr std::string_view Archive = "Canvas/Lobby/Pages/Archive/Archive";

// Runs frames until the game's main screen-state manager is in `name` (at most `frames`), then lets
// its screens show.
bool WaitGameState(MenuWorld& w, std::string_view name, int frames = 900) {
    for (int i = 0; i < frames; ++i) {
        // Looked up and checked for null on each frame, because the wait can begin while the game
        // scene is still being set up.
        if (const auto* m = Crossword::InGameManager::Instance())
            if (m->guiStateManager && m->guiStateManager->activeState == name) {
                w.harness.Frames(30);
                return true;
            }
        w.harness.Frame();
    }
    return false;
}

// Types every letter cell's answer, as the puzzle data has it, on the on-screen keyboard: each cell is
// selected, then its key tapped like a finger.
void SolveThePuzzle(MenuWorld& w) {
    // The game scene must be running, since the instance is used unchecked. ASSERT leaves only the
    // helper it stands in, so callers confirm the solve by waiting for the completed state.
    Crossword::GridManager& grid = *Crossword::InGameManager::Instance()->gridManager;
    ASSERT_TRUE(grid.isGridGenerated);
    std::vector<int> cells;
    for (const Crossword::GridCell* cell : grid.grid->GetCells())
        if (cell->correctValue) cells.push_back(cell->index);
    ASSERT_FALSE(cells.empty());
    for (int index : cells) {
        Crossword::GridCell& cell = *grid.grid->GetCell(index);
        // A cell that is already right needs no key, so a partly filled grid can be finished too.
        if (cell.IsCorrect()) continue;
        // Waits at most 300 frames for the grid to accept input; a key tapped earlier could be
        // lost.
        for (int i = 0; i < 300 && !grid.userCanEditGrid; ++i) w.harness.Frame();
        grid.SelectCellInDirection(index, Crossword::WordDirection::Right);
        const Engine::Object* key = nullptr;
        // Keys are matched by their whole text, so a Turkish letter of two bytes compares like any
        // other. Slots without a key are skipped.
        for (const auto& k : TavKeyboard::Instance()->actualKeys)
            if (k && k->keyValue == *cell.correctValue) key = &k->GetObject();
        ASSERT_TRUE(key) << "no key " << *cell.correctValue;
        const auto at = UI::ScreenGeometry::ScreenCenter(*key);
        ASSERT_TRUE(at);
        // Press and release fall in separate frames, so that the input handling sees both.
        w.input->FingerDown(0, *at);
        w.harness.Frame();
        w.input->FingerUp(0, *at);
        w.harness.Frame();
    }
}

// Back in the menu from the game, with the lobby's screens shown.
void BackInTheMenu(MenuWorld& w) {
    w.RunUntilScene("Menu");
    w.harness.Frames(30);
    ASSERT_EQ(w.ActiveState(), "lobby");
}

// Searches only the days the calendar holds at the moment, so switch to the right month first. The
// result is null when no day has that date, and tests assert it before reading from it.
Tarvel::TavCalendar::CalendarDay* ArchiveDay(MenuWorld& w, Engine::DateTime date) {
    auto* calendar =
        w.Find(std::string(Archive) + "/Calendar Card/Days")->GetComponent<Tarvel::TavCalendar::TavCalendar>();
    for (const auto& day : calendar->calendarDays)
        if (day && day->DayDate() == date) return day.Get();
    return nullptr;
}
int GainedStars(const Tarvel::TavCalendar::CalendarDay& day) {
    int n = 0;
    // Gained stars are told by colour alone: green below 0.75 counts, 0.75 and above does not. A
    // change to the star colours can therefore move this count.
    for (const auto& star : day.stars) n += star->Color().g < 0.75f ? 1 : 0;
    return n;
}
std::string MonthTitle(MenuWorld& w) { return w.Text(std::string(Archive) + "/Month Switch/Month"); }

// "title = value" of each statistics row on screen.
std::vector<std::string> StatRows(MenuWorld& w) {
    std::vector<std::string> rows;
    auto* list = w.Find("Canvas/Lobby/Pages/Statistics/Statistics/Stats List")->GetComponent<UI::ListView>();
    for (auto* view : list->ActiveCellViews())
        if (auto* row = dynamic_cast<Crossword::UI::StatCellViewItem*>(view))
            rows.push_back(row->titleText->Text() + " = " + row->valueText->Text());
    return rows;
}

// The centre pixel's brightness of the first frame drawn now, 0 to 1.
float Brightness(MenuWorld& w, int x, int y) {
    Render::Bitmap frame(UI::Screen::Width(), UI::Screen::Height());
    Render::CairoRenderer cairo(&frame);
    // Draws one frame into a bitmap and then puts the counting renderer back, which must happen
    // before return because the bitmap and its renderer are locals. The redraw is requested so
    // that this frame is drawn even if nothing on screen changed. The pixel read is the one at x,
    // y, and its brightness is the mean of the three channels: 0.9, 0.9 and 0.6 give 0.8.
    w.renderer->SetRenderer(&cairo);
    w.renderer->RequestRedraw();
    w.harness.Frame();
    w.renderer->SetRenderer(&w.counting);
    const Engine::Color c = frame.ColorAt(x, y);
    return (c.r + c.g + c.b) / 3.0f;
}

TEST(CrossSceneFlow, TodaysMiniPlayedToTheEndCountsOnTheStripTheArchiveTheStreakAndTheStatistics) {
    MenuWorld w;
    w.Tap(TodayCell);
    w.Tap("Canvas/Daily/Card/Mini Bulmaca", 5);
    w.RunUntilScene("Game");
    w.harness.Frames(5);
    // The id carries the date and the kind, so this confirms that the mini of 14 March 2024 was
    // opened.
    EXPECT_EQ(w.State().activePuzzleId, "tr_dp2403-14_ds");
    SolveThePuzzle(w);
    ASSERT_TRUE(WaitGameState(w, "puzzle_completed"));
    w.Tap("Popup Canvas/Completed Screen/Panel/Menu", 1);
    BackInTheMenu(w);

    // The strip's today card: one star gained, the other two still empty.
    const auto* today = w.Find(TodayCell)->GetComponent<HomeDailyCellViewFirstDay>();
    ASSERT_EQ(today->stars.size(), 3u);
    EXPECT_EQ(today->stars[0]->Sprite(), today->starAvailableSprite);
    EXPECT_EQ(today->stars[1]->Sprite(), today->starNotAvailableSprite);
    // The streak counts today.
    const auto* streak = w.Find("Canvas/Lobby/Pages/Home")->GetComponentInChildren<DailyStreakManager>();
    ASSERT_TRUE(streak);
    ASSERT_GE(streak->dailyStreakOKs.size(), 2u);
    // The first mark stands for today and must be on; the second must stay off, as only one day
    // has been played.
    EXPECT_TRUE(streak->dailyStreakOKs[0]->ActiveSelf());
    EXPECT_FALSE(streak->dailyStreakOKs[1]->ActiveSelf());

    w.Tap(DockItem("Archive"));
    EXPECT_EQ(MonthTitle(w), "MART 2024");
    ASSERT_TRUE(ArchiveDay(w, Engine::DateTime(2024, 3, 14)));
    EXPECT_EQ(GainedStars(*ArchiveDay(w, Engine::DateTime(2024, 3, 14))), 1);
    // The day before stays without stars, so the result was booked on the right date and not on
    // the whole month.
    EXPECT_EQ(GainedStars(*ArchiveDay(w, Engine::DateTime(2024, 3, 13))), 0);

    w.Tap(DockItem("Statistics"));
    auto& store = Crossword::SaveLoadManager::FileStore();
    const auto settings = Crossword::SaveLoadManager::Instance()->storeSettings;
    // The default of -1 makes a missing figure fail the next check instead of passing as a time.
    const float seconds = store.GetFloat(Crossword::PlayTimeKeys::Shortest, -1.0f, settings);
    ASSERT_GT(seconds, 0.0f);
    const std::string time = Crossword::UI::StatsCalculator::FormatDuration(seconds);
    // One puzzle started and one finished gives 100 percent, and the average, the shortest and the
    // total time are all that one solve. The comparison also fixes the order of the rows.
    EXPECT_EQ(StatRows(w), (std::vector<std::string>{
                               "Oynamaya başlanan = 1 adet",
                               "Tamamlanan = 1 adet",
                               "Tamamlama oranı = % 100",
                               "Ortalama bulmaca çözme süresi = " + time,
                               "En kısa süre = " + time,
                               "Toplam bulmaca çözme süresi = " + time,
                           }));
}

TEST(CrossSceneFlow, LeavingTheGameWithBackReturnsToARefreshedLobbyThatIsDrawn) {
    MenuWorld w("light", 540, 960);
    // Measured before leaving the lobby, as the value the same spot must show again on return.
    const float lobby = Brightness(w, 270, 20);
    w.Tap(DockItem("Packs"));
    w.Tap(MenuTests::PackCard(1));
    w.Tap(MenuTests::PuzzleCell(3), 5);
    w.RunUntilScene("Game");
    w.harness.Frames(30);
    w.Back(1);
    BackInTheMenu(w);
    EXPECT_TRUE(w.Active("Canvas/Lobby"));
    EXPECT_TRUE(w.Active("Canvas/Dock"));
    // Opening the puzzle was enough to make it the one to continue, even though nothing was typed.
    EXPECT_EQ(w.Text("Canvas/Lobby/Pages/Home/Continue/Available/Puzzle"), "Paket 1 - Bulmaca 3");
    // The menu's own background, not a black frame.
    EXPECT_NEAR(Brightness(w, 270, 20), lobby, 0.02f);
    // Guards the comparison above: two black frames would agree with each other as well.
    EXPECT_GT(lobby, 0.8f);
}

TEST(CrossSceneFlow, ReopeningASolvedPackPuzzleFromTheListShowsItsReviewAndLeavesWithoutAnAdvert) {
    MenuWorld w;
    // An advert is ready the whole time, so none on leaving the review is a decision of the game.
    // Closing by itself, it does not hold up the first solve.
    w.ads->interstitialReady = true;
    w.ads->autoCloseInterstitials = true;
    w.Tap("Canvas/Lobby/Pages/Home/Continue", 1);
    w.RunUntilScene("Game");
    w.harness.Frames(5);
    SolveThePuzzle(w);
    ASSERT_TRUE(WaitGameState(w, "puzzle_completed"));
    w.Tap("Popup Canvas/Completed Screen/Panel/Menu", 1);
    BackInTheMenu(w);
    // The first solve may have shown an advert of its own, so only the count from here on matters.
    const auto shown = std::count(w.ads->calls.begin(), w.ads->calls.end(), "ShowInterstitial");

    // The packs tab opens on the list of the pack just played.
    w.Tap(DockItem("Packs"));
    ASSERT_TRUE(w.Active(MenuTests::PuzzleListPage));
    w.Tap(MenuTests::PuzzleCell(1), 5);
    w.RunUntilScene("Game");
    w.harness.Frames(30);
    EXPECT_EQ(w.State().activePuzzleId, "tr_pp_1-1");
    EXPECT_TRUE(Crossword::InGameManager::Instance()->PuzzleSolved());
    EXPECT_TRUE(w.Active("Canvas/Continue Canvas"));
    EXPECT_FALSE(w.Active("Canvas/Keyboard Canvas"));
    w.harness.Seconds(7.0);
    w.Tap("Canvas/Top Bar/Controls/Back", 1);
    BackInTheMenu(w);
    EXPECT_EQ(std::count(w.ads->calls.begin(), w.ads->calls.end(), "ShowInterstitial"), shown);
    EXPECT_EQ(w.ads->OpenInterstitials(), 0u);
}

TEST(CrossSceneFlow, TheArchiveStepsBackToAugust2023AndForwardToTheCurrentMonth) {
    MenuWorld w;
    w.Tap(DockItem("Archive"));
    const std::string previous = std::string(Archive) + "/Month Switch/Previous Month";
    const std::string next = std::string(Archive) + "/Month Switch/Next Month";
    EXPECT_EQ(MonthTitle(w), "MART 2024");
    // The current month is the last one, so there is no way forward until a step back has been
    // made.
    EXPECT_FALSE(w.Active(next));
    int steps = 0;
    // Steps until the button disappears, with 20 as a stop in case it never does. From March 2024
    // back to August 2023 is 7 months: February, January, December, November, October, September
    // and August.
    for (; steps < 20 && w.Active(previous); ++steps) w.Tap(previous, 5);
    EXPECT_EQ(steps, 7);
    EXPECT_EQ(MonthTitle(w), "AĞUSTOS 2023");
    // The first month's days open their puzzles.
    ASSERT_TRUE(ArchiveDay(w, Engine::DateTime(2023, 8, 15)));
    w.Tap(ArchiveDay(w, Engine::DateTime(2023, 8, 15))->GetObject().Path());
    EXPECT_EQ(w.ActiveState(), "daily_puzzle_select");
    EXPECT_EQ(w.Text("Canvas/Daily/Card/Date"), "15 Ağustos 2023");
    w.Back();

    // The same 7 steps lead back, and the forward button goes away again at the current month.
    for (steps = 0; steps < 20 && w.Active(next); ++steps) w.Tap(next, 5);
    EXPECT_EQ(steps, 7);
    EXPECT_EQ(MonthTitle(w), "MART 2024");
}

// The menu stays open across midnight, and a frame comes only long after it (a laptop asleep).
TEST(CrossSceneFlow, WithTheMenuOpenAcrossMidnightTheStripTheCountdownAndTheArchiveMoveToTheNewDay) {
    // One minute before midnight on the last day of a month, so that the day, the countdown and
    // the archive's month all have to change.
    MenuWorld w("light", 1080, 1920, Engine::DateTime(2024, 3, 31, 23, 59, 0));
    const std::string countdown = "Canvas/Lobby/Pages/Home/Daily Strip/Countdown/Time";
    EXPECT_EQ(w.Text(std::string(TodayCell) + "/Card/Day Name"), "31 Mart Pazar");
    EXPECT_EQ(w.Text(countdown), "00:01:00");
    // The clock jumps in one step from 23:59:00 to 00:00:30, with no frame at midnight itself. The
    // menu must therefore notice the new day from the date, and the countdown then reads 23:59:30.
    w.clock->AdvanceSeconds(90.0);
    w.harness.Frames(70);
    EXPECT_EQ(w.Text(std::string(TodayCell) + "/Card/Day Name"), "01 Nisan Pazartesi");
    EXPECT_EQ(w.Text(countdown), "23:59:30");
    w.Tap(TodayCell);
    EXPECT_EQ(w.Text("Canvas/Daily/Card/Date"), "01 Nisan 2024");
    w.Back();

    w.Tap(DockItem("Archive"));
    EXPECT_EQ(MonthTitle(w), "NİSAN 2024");
    ASSERT_TRUE(ArchiveDay(w, Engine::DateTime(2024, 4, 1)));
    EXPECT_FALSE(ArchiveDay(w, Engine::DateTime(2024, 4, 1))->isLocked);
    // The lock has moved by one day: the new today is open and the day after it still is not.
    EXPECT_TRUE(ArchiveDay(w, Engine::DateTime(2024, 4, 2))->isLocked);
}

TEST(CrossSceneFlow, TheThemeChosenInTheSettingsHoldsAfterARestart) {
    const auto folder = TestSupport::MakeTempDir("bulmaca-theme");
    const auto preferences = folder / Engine::Preferences::FileName;
    {
        // The block ends this world before the next one starts on the same preferences file, as a
        // restart would.
        MenuWorld w("light", 540, 960, MenuTests::DefaultNow, true, preferences);
        EXPECT_GT(Brightness(w, 270, 20), 0.8f);
        w.Tap(DockItem("Settings"));
        w.Tap("Canvas/Lobby/Pages/Settings/Settings/Switches/Theme/Dark");
        EXPECT_EQ(TavTools::TavTheme::ThemeLibrary::Instance()->activeTheme->themeId, "dark");
    }
    {
        // No theme is given this time, so dark can only come from the preferences file.
        MenuWorld w({}, 540, 960, MenuTests::DefaultNow, true, preferences);
        EXPECT_EQ(TavTools::TavTheme::ThemeLibrary::Instance()->activeTheme->themeId, "dark");
        // Reads the drawn frame as well, so the theme must reach the screen and not just be noted
        // as active: above 0.8 for light, below 0.2 for dark.
        EXPECT_LT(Brightness(w, 270, 20), 0.2f);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
