#pragma once

#include "platform/time/Clock.h"

namespace Engine {

// A clock that stands still until told otherwise, for tests and headless runs.
class FakeClock : public Clock {
public:
    FakeClock() = default;
    explicit FakeClock(DateTime now) : now_(now) {}

    DateTime Now() const override { return now_; }
    void Set(DateTime now) { now_ = now; }
    // Wall-clock steps, like `DateTime::Add`.
    void Advance(TimeSpan span) { now_ = now_.Add(span); }
    void AdvanceSeconds(double seconds) { Advance(TimeSpan::FromSeconds(seconds)); }

private:
    DateTime now_;
};

}  // namespace Engine
