#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/time/DateTime.h"
#include "toolkit/calendar/CalendarDay.h"
#include "toolkit/widgets/FeedbackPlayer.h"

namespace Tarvel::TavCalendar {

// A month as six weeks of seven day cells, weeks starting on Monday. The cells are the `CalendarDay`s
// under the widget's object when it is created (the first 42 are used). It knows nothing of what the days
// hold: listeners of `OnCalendarUpdatedEvent` paint the cells after each rebuild. It rebuilds when it
// starts and on each month step, never by itself at midnight.
class TavCalendar : public Engine::Component {
    ENGINE_COMPONENT(TavCalendar)
public:
    static constexpr std::size_t CellCount = 42;

    // The date tapped, at midnight; the today button passes the current date and time.
    using DayClickHandler = Engine::Event<Engine::DateTime>;
    using CalendarUpdatedHandler = Engine::Event<>;

    std::vector<Engine::Ref<CalendarDay>> calendarDays;
    // The first month with content; the widget itself does not read them.
    int startYear = 2023;
    int startMonth = 8;
    // Unused here: each cell carries its own.
    Engine::Ref<Feedback::FeedbackPlayer> clickFeedback;

    DayClickHandler OnDayClickEvent;
    CalendarUpdatedHandler OnCalendarUpdatedEvent;

    // A moment inside the month shown; only its year and month count.
    Engine::DateTime ActiveMonth() const { return activeMonth_; }
    void SetActiveMonth(Engine::DateTime month) { activeMonth_ = month; }

    void UpdateCalendar();
    // One calendar month back or forward, the day clamped to the new month's length, then a rebuild.
    void PreviousMonth();
    void NextMonth();
    void OnDayClick(Engine::DateTime date);
    // For the today button of the scene.
    void OnTodayClick();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Engine::DateTime activeMonth_;
    Engine::DateTime today_;
};

}  // namespace Tarvel::TavCalendar
