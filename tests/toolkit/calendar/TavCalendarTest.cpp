/*
 * Tests the month calendar by reading what its 42 day cells show, which dates they hold and which
 * events they raise. CalendarWorld builds the widget by hand on a fake clock, Look() turns a
 * cell's colours and flags into a state name, and Grid() computes the numbers to compare with.
 * Cell 0 is a Monday, so the column of the 1st decides where a month begins. Tests either run one
 * frame to let the widget draw its first month or call Show() to draw a chosen one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/input/PointerDispatch.h"
#include "platform/time/FakeClock.h"
#include "tests/support/Harness.h"
#include "toolkit/calendar/CalendarDay.h"
#include "toolkit/calendar/TavCalendar.h"
#include "toolkit/widgets/FeedbackPlayer.h"
#include "toolkit/widgets/UIFxPlayer.h"

namespace {

using Engine::Color;
using Engine::DateTime;
using Tarvel::TavCalendar::CalendarDay;
using Tarvel::TavCalendar::TavCalendar;

const Color Gained{1, 0.8f, 0, 1};
const Color Available{0.5f, 0.5f, 0.5f, 1};

// A calendar of `cells` day cells (frame, number, three stars, a no-puzzles sign each), built as a scene
// builder would, on a clock standing at `now`.
struct CalendarWorld {
    // The fake clock becomes the current one before the calendar exists, because the widget takes
    // its first month from it. The update listener is added only after EndBuild, so `updates`
    // counts from the finished scene onwards.
    explicit CalendarWorld(DateTime now, int cells = 42) : clock(std::make_shared<Engine::FakeClock>(now)) {
        Engine::Clock::SetCurrent(clock);
        Engine::World& w = h.World();
        feedback = &w.CreateObject("ClickFeedback").AddComponent<Feedback::FeedbackPlayer>();
        w.BeginBuild();
        Engine::Object& root = w.CreateObject("Calendar");
        calendar = &root.AddComponent<TavCalendar>();
        Engine::Object& grid = w.CreateObject("Grid", &root);
        for (int i = 0; i < cells; ++i) {
            Engine::Object& o = w.CreateObject("Day", &grid);
            auto& day = o.AddComponent<CalendarDay>();
            o.AddComponent<UIFxPlayer>();
            day.clickFeedback = feedback;
            day.dayNumberFrame = &w.CreateObject("Frame", &o).AddComponent<UI::Image>();
            day.dayNumberText = &w.CreateObject("Number", &o).AddComponent<UI::Label>();
            Engine::Object& stars = w.CreateObject("Stars", &o);
            day.starsHolder = &stars;
            for (int s = 0; s < 3; ++s)
                day.stars.emplace_back(&w.CreateObject("Star", &stars).AddComponent<UI::Image>());
            day.noPuzzlesHolder = &w.CreateObject("NoPuzzles", &o);
            day.gainedStarColor = Gained;
            day.availableStarColor = Available;
            days.push_back(&day);
        }
        // Hidden cells are not the widget's.
        Engine::Object& hidden = w.CreateObject("Spare", &grid);
        // The spare cell is left out of `days` as well. In the world with 41 cells it would be the
        // 42nd, so the message saying 41 were found also proves that hidden cells are not counted.
        hidden.AddComponent<CalendarDay>();
        hidden.SetActive(false);
        w.EndBuild();
        updated = calendar->OnCalendarUpdatedEvent.Add([this] { ++updates; });
    }
    // The current clock is global: resetting it here keeps one test's time from reaching the next.
    ~CalendarWorld() { Engine::Clock::SetCurrent(nullptr); }

    // Shows the month of `month` (the widget starts on the clock's month).
    void Show(DateTime month) {
        // No frame is run here, yet the tests read the cells straight afterwards, so both calls
        // must take effect at once.
        calendar->SetActiveMonth(month);
        calendar->UpdateCalendar();
    }
    std::vector<std::string> Numbers() const {
        std::vector<std::string> out;
        for (auto* d : days) out.push_back(d->dayNumberText->Text());
        return out;
    }
    // The state as the cell shows it: "past", "today", "future" or "other" (a day of another month).
    static std::string Look(const CalendarDay& d) {
        // A state is named only when both colours, both holders and the lock agree; a half-updated
        // cell comes out as "unknown" and fails the comparison. Past and today differ in the frame
        // colour alone, future and other in the number colour and the no-puzzles sign.
        const Color frame = d.dayNumberFrame->Color();
        const Color number = d.dayNumberText->Color();
        const bool stars = d.starsHolder->ActiveSelf();
        const bool none = d.noPuzzlesHolder->ActiveSelf();
        if (frame == Color(236 / 255.0f, 1, 227 / 255.0f, 1) && number == Color::Black() && stars && !none &&
            !d.isLocked)
            return "past";
        if (frame == Color(239 / 255.0f, 225 / 255.0f, 1, 1) && number == Color::Black() && stars && !none &&
            !d.isLocked)
            return "today";
        if (frame == Color(0.945f, 0.945f, 0.945f, 1) && number == Color(214 / 255.0f, 153 / 255.0f, 146 / 255.0f, 1) &&
            !stars && none && d.isLocked)
            return "future";
        if (frame == Color(0.945f, 0.945f, 0.945f, 1) && number == Color(0.9f, 0.9f, 0.9f, 1) && !stars && !none &&
            d.isLocked)
            return "other";
        return "unknown";
    }
    std::vector<std::string> Looks() const {
        std::vector<std::string> out;
        for (auto* d : days) out.push_back(Look(*d));
        return out;
    }

    // Declared first and so destroyed last: the raw pointers below point into this world.
    TestSupport::Harness h{0.01};
    std::shared_ptr<Engine::FakeClock> clock;
    Feedback::FeedbackPlayer* feedback = nullptr;
    TavCalendar* calendar = nullptr;
    std::vector<CalendarDay*> days;
    int updates = 0;
    // Declared last and so destroyed first, which ends the subscription while the calendar and the
    // counter its callback uses still exist.
    Engine::ScopedSubscription updated;
};

// The 42 numbers of a grid whose first cell shows `firstNumber` of the month before and whose shown
// month, of `length` days, starts at cell `dayOne`.
std::vector<std::string> Grid(int firstNumber, int dayOne, int length) {
    // Grid(30, 2, 28), for February 2023, gives 30 and 31, then 1 to 28, then 1 to 12: 2 + 28 + 12
    // = 42.
    std::vector<std::string> out;
    for (int i = 0; i < dayOne; ++i) out.push_back(std::to_string(firstNumber + i));
    for (int d = 1; d <= length; ++d) out.push_back(std::to_string(d));
    for (int n = 1; out.size() < 42; ++n) out.push_back(std::to_string(n));
    return out;
}

TEST(TavCalendarTest, LaysOutMonthsFromMondayWithTheNeighbouringMonths) {
    struct Case {
        int year, month;
        int firstNumber, dayOne, length;
    };
    const Case cases[] = {
        {2023, 8, 31, 1, 31},                         // 1 August 2023 is a Tuesday
        {2023, 5, 1, 0, 31},                          // a Monday: no day of April
        {2023, 10, 25, 6, 31},                        // a Sunday: 25 to 30 September first
        {2024, 2, 29, 3, 29},                         // leap February
        {2023, 2, 30, 2, 28},  {2024, 3, 26, 4, 31},  // the days before come from a leap February
        {2024, 1, 1, 0, 31},                          // the month before is December of the year before
    };
    // A clock in 2030 puts the shown months in the past, so their days must look "past". The
    // neighbouring days are past too, yet must look "other": belonging to another month outweighs
    // the date.
    CalendarWorld w(DateTime(2030, 6, 1, 12, 0, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
        w.Show(DateTime(c.year, c.month, 15, 8, 30, 0));
        EXPECT_EQ(w.Numbers(), Grid(c.firstNumber, c.dayOne, c.length));
        std::vector<std::string> looks(42, "other");
        for (int d = 0; d < c.length; ++d) looks[static_cast<std::size_t>(c.dayOne + d)] = "past";
        EXPECT_EQ(w.Looks(), looks);
        // The month was set with a time of 8:30 on the 15th, but a cell must hold the bare date of
        // its own day.
        for (int d = 1; d <= c.length; ++d)
            EXPECT_EQ(w.days[static_cast<std::size_t>(c.dayOne + d - 1)]->DayDate(), DateTime(c.year, c.month, d));
        EXPECT_EQ(w.days[static_cast<std::size_t>(c.dayOne)]->tavCalendar.Get(), w.calendar);
    }
}

TEST(TavCalendarTest, StartsOnTheClocksMonthWithTodayPastAndFutureDays) {
    CalendarWorld w(DateTime(2023, 8, 15, 10, 30, 0));
    // Building alone has not reported an update; the first one comes with the first frame.
    EXPECT_EQ(w.updates, 0);
    w.h.Frame();
    EXPECT_EQ(w.updates, 1);
    EXPECT_EQ(w.calendar->calendarDays.size(), 42u);
    EXPECT_EQ(w.calendar->ActiveMonth(), DateTime(2023, 8, 15, 10, 30, 0));
    // Cell 0 is 31 July; 1 August is cell 1.
    std::vector<std::string> looks(42, "other");
    // With 1 August in cell 1, the day number is also the cell index, so today, the 15th, is cell
    // 15.
    for (int d = 1; d <= 31; ++d) looks[static_cast<std::size_t>(d)] = d < 15 ? "past" : d == 15 ? "today" : "future";
    EXPECT_EQ(w.Looks(), looks);
    EXPECT_EQ(w.days[15]->DayDate(), DateTime(2023, 8, 15));

    // The step redraws at once: the count rises to 2 without another frame.
    w.calendar->NextMonth();
    EXPECT_EQ(w.updates, 2);
    EXPECT_EQ(w.Numbers()[4], "1");  // 1 September 2023 is a Friday
    for (int d = 0; d < 30; ++d) EXPECT_EQ(CalendarWorld::Look(*w.days[static_cast<std::size_t>(4 + d)]), "future");
}

// 31 January steps to 29 February, the last day of that month in 2024. Stepping back gives 29
// January, not the 31st, because the clamped day replaces the old one. The four updates are the
// first frame and the three steps.
TEST(TavCalendarTest, MonthStepsClampTheDayAndKeepTheTime) {
    CalendarWorld w(DateTime(2024, 1, 31, 18, 5, 0));
    w.h.Frame();
    w.calendar->NextMonth();
    EXPECT_EQ(w.calendar->ActiveMonth(), DateTime(2024, 2, 29, 18, 5, 0));
    EXPECT_EQ(w.Numbers(), Grid(29, 3, 29));
    w.calendar->PreviousMonth();
    EXPECT_EQ(w.calendar->ActiveMonth(), DateTime(2024, 1, 29, 18, 5, 0));
    w.calendar->PreviousMonth();
    EXPECT_EQ(w.calendar->ActiveMonth(), DateTime(2023, 12, 29, 18, 5, 0));
    EXPECT_EQ(w.Numbers(), Grid(27, 4, 31));
    EXPECT_EQ(w.updates, 4);
}

// DayDate is meaningful only for cells of the shown month. Cell 35 held 35 - 6 + 1 = 30 October
// and keeps it while showing a day of June; cell 40 lay outside both months and still has the
// default date.
TEST(TavCalendarTest, CellsOfOtherMonthsKeepTheirLastDate) {
    CalendarWorld w(DateTime(2030, 1, 1));
    w.Show(DateTime(2023, 10, 1));  // cells 6 to 36 are 1 to 31 October
    w.Show(DateTime(2023, 5, 1));   // cells 0 to 30 are May, the rest June
    EXPECT_EQ(w.days[35]->DayDate(), DateTime(2023, 10, 30));
    EXPECT_EQ(w.days[40]->DayDate(), DateTime());
    EXPECT_EQ(w.days[0]->DayDate(), DateTime(2023, 5, 1));
}

TEST(TavCalendarTest, OnlyOpenDaysRaiseTheirDateAndOnlyWithAListener) {
    CalendarWorld w(DateTime(2023, 8, 15, 10, 30, 0));
    w.h.Frame();
    const UI::PointerEventData tap{};
    // This tap is lost rather than queued: the list checked at the end holds the bare 15 August
    // only once, from the later tap.
    w.days[15]->OnPointerClick(tap);  // no listener yet: nothing to tell

    std::vector<DateTime> clicked;
    Engine::ScopedSubscription sub = w.calendar->OnDayClickEvent.Add([&](DateTime d) { clicked.push_back(d); });
    w.days[0]->OnPointerClick(tap);   // 31 July
    w.days[16]->OnPointerClick(tap);  // 16 August, tomorrow
    w.days[40]->OnPointerClick(tap);  // September
    EXPECT_TRUE(clicked.empty());

    w.days[15]->OnPointerClick(tap);
    w.days[3]->OnPointerClick(tap);
    // A cell raises its date without a time, OnTodayClick raises the clock's full time, and
    // OnDayClick passes on the date it is given, here 7:00 included.
    w.calendar->OnTodayClick();
    w.calendar->OnDayClick(DateTime(2023, 8, 2, 7, 0, 0));
    EXPECT_EQ(clicked, (std::vector<DateTime>{DateTime(2023, 8, 15), DateTime(2023, 8, 3),
                                              DateTime(2023, 8, 15, 10, 30, 0), DateTime(2023, 8, 2, 7, 0, 0)}));
}

TEST(TavCalendarTest, ATapPlaysTheCellsClickFeedbackAndRaisesTheDay) {
    CalendarWorld w(DateTime(2023, 8, 15, 10, 30, 0));
    w.h.Frame();
    Engine::Object& cell = w.days[2]->GetObject();
    // The fixture sets clickFeedback on the cell alone, so by the first frame it must have reached
    // the effect player on the same object.
    EXPECT_EQ(cell.GetComponent<UIFxPlayer>()->hapticPlayer.Get(), w.feedback);
    int clicks = 0;
    Engine::ScopedSubscription sub = w.calendar->OnDayClickEvent.Add([&](DateTime) { ++clicks; });
    // Sending to the object, not calling the cell's handler, lets the effect player beside it get
    // the click too.
    Input::PointerDispatch::Send(&cell, UI::PointerClick, UI::PointerEventData{});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(w.feedback->PlayCount(), 1);
}

TEST(TavCalendarTest, StarsPaintTheFirstCountGained) {
    CalendarWorld w(DateTime(2023, 8, 15));
    CalendarDay& d = *w.days[5];
    const auto colours = [&] {
        std::vector<Color> out;
        for (auto& s : d.stars) out.push_back(s->Color());
        return out;
    };
    // The calls share one cell, so going from 2 to 0 also shows that stars already gained are
    // painted back.
    d.UpdateStars(2);
    EXPECT_EQ(colours(), (std::vector<Color>{Gained, Gained, Available}));
    d.UpdateStars(0);
    EXPECT_EQ(colours(), (std::vector<Color>{Available, Available, Available}));
    d.UpdateStars(7);  // more than there are stars
    EXPECT_EQ(colours(), (std::vector<Color>{Gained, Gained, Gained}));
}

TEST(TavCalendarTest, AnUnknownStateShowsTheStarsAndKeepsTheRest) {
    CalendarWorld w(DateTime(2023, 8, 15));
    w.h.Frame();
    // A future cell starts with its stars hidden, the sign shown and the lock on, so the checks
    // below can tell what the unknown state changes from what it leaves alone.
    CalendarDay& d = *w.days[20];  // 20 August, future
    d.UpdateFromCalendar("holiday");
    EXPECT_TRUE(d.starsHolder->ActiveSelf());
    EXPECT_FALSE(d.noPuzzlesHolder->ActiveSelf());
    EXPECT_TRUE(d.isLocked);
    EXPECT_EQ(d.dayNumberFrame->Color(), Color(0.945f, 0.945f, 0.945f, 1));
}

TEST(TavCalendarTest, TooFewCellsLogAndLeaveTheGridAlone) {
    CalendarWorld w(DateTime(2023, 8, 15), 41);
    w.h.Frame();
    // The count of cells is checked before anything is written: no update is raised and even the
    // first number stays empty.
    EXPECT_EQ(w.updates, 0);
    EXPECT_EQ(w.h.Log().Count("[TavCalendar] 42 day cells needed, found 41"), 1u);
    EXPECT_EQ(w.days[0]->dayNumberText->Text(), "");
}

}  // namespace
