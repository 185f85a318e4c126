/*
 * Holds the process-wide clock in one function-local static, built on first use and never left
 * empty, so `Current` can dereference it unchecked.
 */
#include "platform/time/Clock.h"

#include "platform/time/SystemClock.h"

namespace Engine {
namespace {

std::shared_ptr<Clock>& Slot() {
    static std::shared_ptr<Clock> current = std::make_shared<SystemClock>();
    return current;
}

}  // namespace

Clock& Clock::Current() { return *Slot(); }

void Clock::SetCurrent(std::shared_ptr<Clock> clock) {
    Slot() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

}  // namespace Engine
