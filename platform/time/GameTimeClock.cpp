/*
 * Derives the current date by adding the elapsed game seconds to a fixed start.
 */
#include "platform/time/GameTimeClock.h"

#include "platform/time/TimeSpan.h"

namespace Engine {

DateTime GameTimeClock::Now() const {
    const double seconds = elapsed_ ? elapsed_() : 0.0;
    return seconds > 0.0 ? start_.Add(TimeSpan::FromSeconds(seconds)) : start_;
}

}  // namespace Engine
