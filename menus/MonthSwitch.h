#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Label.h"
#include "toolkit/calendar/TavCalendar.h"

// The archive's month header: the month's title and the buttons that step between the first month with
// daily puzzles and the month in which the scene started.
class MonthSwitch : public Engine::Component {
    ENGINE_COMPONENT(MonthSwitch)
public:
    Engine::Ref<Tarvel::TavCalendar::TavCalendar> tavCalendar;
    Engine::Ref<Engine::Object> prevMonthButton;
    Engine::Ref<Engine::Object> nextMonthButton;
    Engine::Ref<Engine::Object> todayButton;
    Engine::Ref<UI::Label> monthText;
    Engine::DateTime firstMonth;
    Engine::DateTime lastMonth;

    void PreviousMonth();
    void NextMonth();
    // The local date changed while the scene lives: the latest month becomes the new current one, a
    // calendar on the old current month moves with it, and the calendar rebuilds (so the new today is
    // open and a new month reachable).
    void OnNewDay();

protected:
    void OnStart() override;

private:
    void RefreshMonthSwitch();
};
