/*
 * Tests the archive page as a user meets it: the month grid with its stars and locks, the month
 * and today buttons, taps on days, and the passing of midnight. ArchiveWorld builds the page,
 * fills a save and redraws the calendar, and the tests then tap objects and read the state, the
 * title and the cells. The last four tests compare the drawn page with stored images in both
 * themes and two sizes.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/content/GameState.h"
#include "game/content/SaveLoadManager.h"
#include "menus/GameManager.h"
#include "menus/screens/ArchiveScreen.h"
#include "tests/menus/screens/ScreenFixture.h"
#include "toolkit/calendar/CalendarDay.h"
#include "toolkit/screens/GUIStateManager.h"

namespace {

using Crossword::UI::ArchiveScreen;
using Engine::DateTime;

// The archive page of 15 May 2024 with a save in which 13 May has all three dailies solved, 14 May one.
struct ArchiveWorld : ScreenTests::ScreenWorld {
    explicit ArchiveWorld(std::string_view theme = "light", DateTime now = DateTime(2024, 5, 15, 10, 0, 0),
                          int width = 1080, int height = 1920)
        : ScreenWorld(theme, now, width, height) {
        Engine::World& w = harness.World();
        save = &w.CreateObject("SaveLoadManager").AddComponent<Crossword::SaveLoadManager>();
        states = &w.CreateObject("States").AddComponent<::GUIStateManager>();
        Engine::Object& managerObject = w.CreateObject("GameManager");
        // The manager's object stays inactive; the controller reaches it through the pointer set
        // below.
        managerObject.SetActive(false);
        manager = &managerObject.AddComponent<Crossword::GameManager>();
        manager->gameState = &state;
        manager->guiStateManager = states;
        parts = ArchiveScreen::Build(w, *page);
        // Wired before Finish, so that the page has its manager when it comes to life.
        parts.controller->gameManager = manager;
        Finish();
        for (const char* id : {"13_ds", "13_dm", "13_db", "14_dm"})
            save->SavePuzzleProgress("tr_dp2405", id, 1.0f, false);
        // Half solved, so it must not earn a star: 14 May ends up with one, from 14_dm.
        save->SavePuzzleProgress("tr_dp2405", "14_ds", 0.5f, false);
        // The progress was saved after the page was finished, so the stars have to be drawn again.
        parts.calendar->UpdateCalendar();
        harness.Frame();
    }

    // Returns null for a date outside the six weeks on show, so callers that use the result
    // directly need a date in the grid.
    Tarvel::TavCalendar::CalendarDay* Cell(DateTime date) const {
        for (const auto& day : parts.calendar->calendarDays)
            if (day && day->DayDate() == date) return day.Get();
        return nullptr;
    }
    int GainedStars(DateTime date) const {
        int n = 0;
        // A gained star is recognised by its tint, a green part below 0.75.
        for (const auto& star : Cell(date)->stars) n += star->Color().g < 0.75f ? 1 : 0;
        return n;
    }
    std::string Title() const { return parts.monthSwitch->monthText->Text(); }

    Crossword::SaveLoadManager* save = nullptr;
    Crossword::GameState state;
    ::GUIStateManager* states = nullptr;
    Crossword::GameManager* manager = nullptr;
    ArchiveScreen::Parts parts;
};

TEST(ArchiveScreen, ShowsTheMonthAsSixWeeksOfDaysWithTheirStars) {
    ArchiveWorld f;
    ASSERT_EQ(f.parts.calendar->calendarDays.size(), 42u);
    EXPECT_EQ(f.Title(), "MAYIS 2024");
    // May 2024 begins on a Wednesday: two days of April first.
    EXPECT_EQ(f.parts.calendar->calendarDays[0]->dayNumberText->Text(), "29");
    // Cells 0 and 1 are 29 and 30 April, so 1 May is at index 2.
    EXPECT_EQ(f.parts.calendar->calendarDays[2]->dayNumberText->Text(), "1");
    // Seven columns, six rows, in reading order.
    const auto at = [&](std::size_t i) {
        return *UI::ScreenGeometry::ScreenCenter(f.parts.calendar->calendarDays[i]->GetObject());
    };
    EXPECT_FLOAT_EQ(at(0).y, at(6).y);
    EXPECT_GT(at(6).x, at(0).x);
    EXPECT_FLOAT_EQ(at(7).x, at(0).x);
    // Index 35 starts the sixth row. Screen y grows upwards, so a lower row has the smaller value.
    EXPECT_LT(at(35).y, at(0).y);
    EXPECT_EQ(f.GainedStars(DateTime(2024, 5, 13)), 3);
    EXPECT_EQ(f.GainedStars(DateTime(2024, 5, 14)), 1);
    // Today is 15 May: the day after is locked, and there is no later month to step to.
    EXPECT_TRUE(f.Cell(DateTime(2024, 5, 16))->isLocked);
    EXPECT_FALSE(f.parts.nextButton->ActiveSelf());
    EXPECT_TRUE(f.parts.todayButton->ActiveSelf());
}

TEST(ArchiveScreen, TappingAPastDayOpensItsDailyPuzzles) {
    ArchiveWorld f;
    f.Tap(f.Cell(DateTime(2024, 5, 13))->GetObject());
    ASSERT_TRUE(f.state.selectedCalendarDate);
    EXPECT_EQ(*f.state.selectedCalendarDate, DateTime(2024, 5, 13));
    EXPECT_EQ(f.states->activeState, "daily_puzzle_select");
}

TEST(ArchiveScreen, TheMonthButtonsStepAndTodayOpensToday) {
    ArchiveWorld f;
    f.Tap(*f.parts.previousButton);
    EXPECT_EQ(f.Title(), "NİSAN 2024");
    EXPECT_TRUE(f.parts.nextButton->ActiveSelf());
    // The today button belongs to the current month and goes away in April, while the next button
    // appears.
    EXPECT_FALSE(f.parts.todayButton->ActiveSelf());
    f.Tap(*f.parts.nextButton);
    EXPECT_EQ(f.Title(), "MAYIS 2024");
    f.Tap(*f.parts.todayButton);
    ASSERT_TRUE(f.state.selectedCalendarDate);
    // Date() leaves out any time of day that the selection may carry.
    EXPECT_EQ(f.state.selectedCalendarDate->Date(), DateTime(2024, 5, 15));
}

TEST(ArchiveScreen, AcrossMidnightWithALongGapTheNewMonthOpens) {
    ArchiveWorld f("light", DateTime(2024, 5, 31, 23, 59, 0));
    EXPECT_TRUE(f.Cell(DateTime(2024, 5, 31))->isLocked == false);
    // Ten hours after 23:59 it is 09:59 on 1 June, and a single frame must be enough to move the
    // page to the new month.
    f.clock->Advance(Engine::TimeSpan::FromHours(10));
    f.harness.Frame();
    EXPECT_EQ(f.Title(), "HAZİRAN 2024");
    // Stops the test here if the grid has no such day, since the next line uses the cell without a
    // check.
    ASSERT_TRUE(f.Cell(DateTime(2024, 6, 1)));
    EXPECT_FALSE(f.Cell(DateTime(2024, 6, 1))->isLocked);
    EXPECT_TRUE(f.parts.todayButton->ActiveSelf());
    f.Tap(*f.parts.previousButton);
    EXPECT_EQ(f.Title(), "MAYIS 2024");
    // May is now a past month, so it has a next one.
    EXPECT_TRUE(f.parts.nextButton->ActiveSelf());
}

TEST(ArchiveScreen, APageShownAgainAfterMidnightShowsTheNewDay) {
    ArchiveWorld f("light", DateTime(2024, 5, 31, 22, 0, 0));
    // Hidden over midnight: the clock goes from 22:00 to 01:00 while the page is inactive, so it
    // has to catch up when it is shown again.
    f.page->SetActive(false);
    f.clock->Advance(Engine::TimeSpan::FromHours(3));
    f.harness.Frame();
    f.page->SetActive(true);
    f.harness.Frame();
    EXPECT_EQ(f.Title(), "HAZİRAN 2024");
    EXPECT_FALSE(f.Cell(DateTime(2024, 6, 1))->isLocked);
}

TEST(ArchiveScreenGolden, Light) { ArchiveWorld("light").ExpectGolden("archive_light.png"); }
TEST(ArchiveScreenGolden, Dark) { ArchiveWorld("dark").ExpectGolden("archive_dark.png"); }
// The same moment at half the width and height, to check that the layout scales down.
TEST(ArchiveScreenGolden, SmallLight) {
    ArchiveWorld("light", DateTime(2024, 5, 15, 10, 0, 0), 540, 960).ExpectGolden("archive_light_540.png");
}
TEST(ArchiveScreenGolden, SmallDark) {
    ArchiveWorld("dark", DateTime(2024, 5, 15, 10, 0, 0), 540, 960).ExpectGolden("archive_dark_540.png");
}

}  // namespace
