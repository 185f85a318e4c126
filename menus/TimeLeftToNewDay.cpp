/*
 * Compares the wall clock's date with the stored one on enabling and on each frame, raising the
 * event when they differ, while a routine rewrites the label once a second.
 */
#include "menus/TimeLeftToNewDay.h"

#include <cstdio>

#include "platform/time/Clock.h"

void TimeLeftToNewDay::OnEnable() {
    const Engine::DateTime now = Engine::Clock::Current().Now();
    // The date checks dereference this value without testing it, so it is filled before the first
    // one runs.
    if (!lastDate_) lastDate_ = now.Date();
    CheckForNewDay(now);
    StartRoutine(TickToMidnight());
}

void TimeLeftToNewDay::OnUpdate() {
    const Engine::DateTime now = Engine::Clock::Current().Now();
    if (now.Date() == *lastDate_) return;
    ShowTimeLeft(now);
    CheckForNewDay(now);
}

void TimeLeftToNewDay::CheckForNewDay(const Engine::DateTime& now) {
    if (now.Date() == *lastDate_) return;
    // Stored before raising, so a second check on the same day returns early.
    lastDate_ = now.Date();
    OnMidnight.Raise();
}

void TimeLeftToNewDay::ShowTimeLeft(const Engine::DateTime& now) {
    const Engine::TimeSpan left = Engine::DateTime::Elapsed(now, now.Date().AddDays(1));
    if (UI::Label* text = timeLeftToNewDayText.Get()) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", left.Hours(), left.Minutes(), left.Seconds());
        text->SetText(buffer);
    }
}

Engine::Routine TimeLeftToNewDay::TickToMidnight() {
    for (;;) {
        ShowTimeLeft(Engine::Clock::Current().Now());
        co_await Engine::Wait::Seconds(1.0f);
    }
}
