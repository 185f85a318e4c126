#include "menus/TimeLeftToNewDay.h"

#include <cstdio>

#include "platform/time/Clock.h"

void TimeLeftToNewDay::OnEnable() { StartRoutine(TickToMidnight()); }

Engine::Routine TimeLeftToNewDay::TickToMidnight() {
    for (;;) {
        const Engine::DateTime now = Engine::Clock::Current().Now();
        const Engine::TimeSpan left = Engine::DateTime::Elapsed(now, now.Date().AddDays(1));
        if (UI::Label* text = timeLeftToNewDayText.Get()) {
            char buffer[16];
            std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", left.Hours(), left.Minutes(), left.Seconds());
            text->SetText(buffer);
        }
        if (left.Ticks() == 0) OnMidnight.Raise();
        co_await Engine::Wait::Seconds(1.0f);
    }
}
