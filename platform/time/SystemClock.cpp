#include "platform/time/SystemClock.h"

#include <ctime>

namespace Engine {

DateTime SystemClock::Now() const {
    // localtime_r need not look at TZ again by itself; mktime (used by `DateTime::Elapsed`) does.
    tzset();
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm tm{};
    localtime_r(&now.tv_sec, &tm);
    // A leap second reads as the second before it.
    const int second = tm.tm_sec > 59 ? 59 : tm.tm_sec;
    const auto local = DateTime::FromParts(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                                           second, now.tv_nsec / 100);
    return local.value_or(DateTime());
}

}  // namespace Engine
