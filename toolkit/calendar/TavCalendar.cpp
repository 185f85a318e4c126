/*
 * Lays one month over a fixed grid of day cells and reports day taps to listeners. OnCreate
 * collects the cells and picks the current month, OnStart builds the grid for the first time, and
 * the month steps shift activeMonth_ and build it again. UpdateCalendar walks the cells once and
 * announces the rebuild after the last one, so listeners find every cell up to date. Changing the
 * active month through its setter shows nothing until UpdateCalendar runs.
 */
#include "toolkit/calendar/TavCalendar.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/time/Clock.h"

namespace Tarvel::TavCalendar {

void TavCalendar::OnCreate() {
    calendarDays.clear();
    for (CalendarDay* day : GetObject().GetComponentsInChildren<CalendarDay>(false, true))
        calendarDays.emplace_back(day);
    activeMonth_ = Engine::Clock::Current().Now();
}

void TavCalendar::OnStart() { UpdateCalendar(); }

void TavCalendar::UpdateCalendar() {
    // A grid short of cells cannot show a month: it is left as it is and no rebuild is announced.
    if (calendarDays.size() < CellCount) {
        Engine::Log::Error("[TavCalendar] " + std::to_string(CellCount) + " day cells needed, found " +
                           std::to_string(calendarDays.size()));
        return;
    }
    today_ = Engine::Clock::Current().Now();
    const int year = activeMonth_.Year();
    const int month = activeMonth_.Month();
    const Engine::DateTime first(year, month, 1);
    // Days of the previous month that come before the 1st, from 0 when the month starts on a
    // Monday to 6 on a Sunday.
    const int offset = first.Weekday();
    const int lengthThis = Engine::DateTime::DaysInMonth(year, month);
    const Engine::DateTime before = first.AddMonths(-1);
    const int lengthPrev = Engine::DateTime::DaysInMonth(before.Year(), before.Month());

    enum class Phase { Before, Shown, After };
    Phase phase = Phase::Before;
    // With an offset of 2 after a month of 30 days this starts at 29: the cells show 29 and 30,
    // then 31 is past the end and the count restarts at 1. With an offset of 0 it starts past the
    // end, so the first cell is the 1st.
    int number = lengthPrev - offset + 1;
    for (std::size_t i = 0; i < CellCount; ++i) {
        if (phase == Phase::Before && number > lengthPrev) {
            phase = Phase::Shown;
            number = 1;
        }
        // At most 6 leading days and 31 of the month take 37 cells, so the shown month fits and
        // this phase fills at least the last 5.
        if (phase == Phase::Shown && number > lengthThis) {
            phase = Phase::After;
            number = 1;
        }
        std::string_view state = "next_month";
        CalendarDay* cell = calendarDays[i].Get();
        if (phase == Phase::Before) {
            state = "previous_month";
        } else if (phase == Phase::Shown) {
            const Engine::DateTime date(year, month, number);
            if (cell) cell->SetDayDate(date);
            // today_ carries a time of day while the cell's date is midnight, so only the date
            // part is compared; otherwise today would count as past.
            if (date > today_.Date()) {
                state = "future_in_month";
            } else if (date == today_.Date()) {
                state = "today";
            } else {
                state = "past_in_month";
            }
        }
        if (cell) {
            // The cell raises its tap through this reference, so it is set on each rebuild before
            // the cell can be tapped.
            cell->tavCalendar = this;
            if (cell->dayNumberText) cell->dayNumberText->SetText(std::to_string(number));
            cell->UpdateFromCalendar(state);
        }
        ++number;
    }
    OnCalendarUpdatedEvent.Raise();
}

void TavCalendar::PreviousMonth() {
    activeMonth_ = activeMonth_.AddMonths(-1);
    UpdateCalendar();
}

void TavCalendar::NextMonth() {
    activeMonth_ = activeMonth_.AddMonths(1);
    UpdateCalendar();
}

void TavCalendar::OnDayClick(Engine::DateTime date) { OnDayClickEvent.Raise(date); }

void TavCalendar::OnTodayClick() { OnDayClickEvent.Raise(Engine::Clock::Current().Now()); }

}  // namespace Tarvel::TavCalendar
