#include "platform/time/TimeSpan.h"

#include <cmath>
#include <limits>

namespace Engine {

TimeSpan TimeSpan::FromSeconds(double seconds) {
    const double ticks = std::round(seconds * static_cast<double>(TicksPerSecond));
    if (std::isnan(ticks)) {
        return TimeSpan();
    }
    // 2^63 is exactly representable; anything at or beyond it would not convert.
    constexpr double limit = 9223372036854775808.0;
    if (ticks >= limit) {
        return TimeSpan(std::numeric_limits<std::int64_t>::max());
    }
    if (ticks < -limit) {
        return TimeSpan(std::numeric_limits<std::int64_t>::min());
    }
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

}  // namespace Engine
