/*
 * Keeps the title and buttons in step with the calendar. The calendar alone holds the active
 * month: each step changes it there first, then RefreshMonthSwitch reads it back and derives
 * everything shown.
 */
#include "menus/MonthSwitch.h"

#include "platform/text/TurkishCase.h"

void MonthSwitch::OnStart() {
    firstMonth = Engine::DateTime::ParseExact("01/08/2023", "dd/MM/yyyy").value_or(Engine::DateTime(2023, 8, 1));
    lastMonth = Engine::DateTime::Now();
    RefreshMonthSwitch();
}

void MonthSwitch::PreviousMonth() {
    if (tavCalendar) tavCalendar->PreviousMonth();
    RefreshMonthSwitch();
}

void MonthSwitch::NextMonth() {
    if (tavCalendar) tavCalendar->NextMonth();
    RefreshMonthSwitch();
}

void MonthSwitch::OnNewDay() {
    const Engine::DateTime now = Engine::DateTime::Now();
    if (Tarvel::TavCalendar::TavCalendar* calendar = tavCalendar.Get()) {
        const Engine::DateTime shown = calendar->ActiveMonth();
        // Must compare with the old lastMonth, before it is replaced below. When July turns to
        // August, a calendar showing July moves to August, while one showing May stays there.
        if (shown.Year() == lastMonth.Year() && shown.Month() == lastMonth.Month()) calendar->SetActiveMonth(now);
        calendar->UpdateCalendar();
    }
    lastMonth = now;
    RefreshMonthSwitch();
}

void MonthSwitch::RefreshMonthSwitch() {
    if (!tavCalendar) return;
    const Engine::DateTime active = tavCalendar->ActiveMonth();
    const int y = active.Year();
    const int m = active.Month();
    const int fy = firstMonth.Year();
    const int fm = firstMonth.Month();
    const int ly = lastMonth.Year();
    const int lm = lastMonth.Month();
    // The month counts only within the same year: with August 2023 as the first month, January
    // 2024 still shows the button although 1 < 8.
    if (prevMonthButton) prevMonthButton->SetActive(y > fy || (y == fy && m > fm));
    const bool atLast = y > ly || (y == ly && m >= lm);
    if (nextMonthButton) nextMonthButton->SetActive(!atLast);
    // Takes the next button's turn: exactly one of the two is active.
    if (todayButton) todayButton->SetActive(atLast);
    if (monthText) monthText->SetText(Text::ToUpperTr(active.FormatTr("MMMM yyyy")));
}
