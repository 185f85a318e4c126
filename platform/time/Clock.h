#pragma once

#include <memory>

#include "platform/time/DateTime.h"

namespace Engine {

// Where wall-clock dates come from. Game code asks `Clock::Current()` (or `DateTime::Now()`), never the
// system, so tests can fix and move the date.
class Clock {
public:
    virtual ~Clock() = default;
    // The local date and time now.
    virtual DateTime Now() const = 0;

    // The process-wide clock: the system clock unless one was injected. The reference stays valid until
    // the next `SetCurrent`; main thread only.
    static Clock& Current();
    // Shares ownership of `clock`; none puts the system clock back.
    static void SetCurrent(std::shared_ptr<Clock> clock);
};

}  // namespace Engine
