#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/TimeSpan.h"

namespace Engine {

// A civil local date and time (no zone), exact to the 100 ns tick, from 0001-01-01 to 9999-12-31 in the
// proleptic Gregorian calendar. Day arithmetic is calendar arithmetic: adding a day keeps the time of day
// even across a daylight-saving change. Only `Elapsed`/`SecondsBetween` look at the zone.
class DateTime {
public:
    static constexpr std::int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
    static constexpr std::int64_t TicksPerDay = TimeSpan::TicksPerDay;
    static constexpr std::int64_t MaxTicks = 3'652'059 * TicksPerDay - 1;  // 9999-12-31 23:59:59.9999999

    // 0001-01-01 00:00:00.
    constexpr DateTime() = default;
    // Throws std::out_of_range for a moment that does not exist; use `FromParts` for data from outside.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, std::int64_t subSecondTicks = 0);
    static std::optional<DateTime> FromTicks(std::int64_t ticks);

    // Through `Clock::Current()`.
    static DateTime Now();
    static DateTime Today();

    constexpr std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // Ticks within the second, 0 to 9 999 999.
    std::int64_t SubSecondTicks() const;
    TimeSpan TimeOfDay() const;
    // Monday = 0 ... Sunday = 6.
    int Weekday() const;

    // The same day at 00:00.
    DateTime Date() const;
    // The same day at the given time (whole seconds). Throws std::out_of_range for hour 24 and the like.
    DateTime WithTimeOfDay(int hour, int minute, int second) const;

    // These throw std::out_of_range when the result leaves the years 1 to 9999.
    DateTime AddDays(int days) const;
    // Keeps the day where the new month has it, else takes the month's last day (31 Jan + 1 = 28/29 Feb).
    DateTime AddMonths(int months) const;
    // Wall-clock arithmetic, like the days: no zone is involved.
    DateTime Add(TimeSpan span) const;

    static bool IsLeapYear(int year);
    // 0 for a month outside 1..12.
    static int DaysInMonth(int year, int month);

    // Whole days of the wall-clock difference to - from, truncated toward zero; for two midnights this is
    // the calendar difference whatever daylight saving does between them.
    static int DaysBetween(DateTime from, DateTime to);
    static bool IsSameDay(DateTime a, DateTime b) { return a.Date() == b.Date(); }

    // The real time that passes from `from` to `to`, both read as local times in the process's zone
    // (TZ): an hour shorter across the spring change, an hour longer across the autumn one.
    static TimeSpan Elapsed(DateTime from, DateTime to);
    static double SecondsBetween(DateTime from, DateTime to) { return Elapsed(from, to).TotalSeconds(); }

    // Culture-free numeric text: "yyyy", "yy", "MM", "M", "dd", "d", "HH", "H", "mm", "m", "ss", "s" and
    // "f" to "fffffff" (fraction digits); text in '...' or "..." and after "\" is literal, and so is every
    // other character (names of days and months are `FormatTr`'s).
    std::string Format(std::string_view pattern) const;
    // Turkish (tr-TR) text, "dd MMMM dddd" -> "05 Ağustos Cumartesi".
    std::string FormatTr(std::string_view pattern) const;
    // Exact parse of numeric patterns as above: "dd", "MM", "yyyy", "yy", "HH", "mm", "ss" want exactly
    // that many digits, "d", "M", "H", "m", "s" one or two; "yy" is 2000-2049 for 00-49 and 1950-1999
    // above. Missing parts are the year 1, January, the 1st and 00:00:00. A date that does not exist,
    // stray text or a missing part gives none.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

    // "2024-03-31T02:30:00.0000000": local, no zone, seven fraction digits, so it reads back exactly.
    std::string ToIsoString() const;
    // Reads that text; the fraction may have 1 to 7 digits or be absent.
    static std::optional<DateTime> ParseIso(std::string_view text);

    constexpr auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(std::int64_t ticks, int) : ticks_(ticks) {}
    struct Civil {
        int year;
        int month;
        int day;
    };
    Civil CivilDate() const;

    std::int64_t ticks_ = 0;
};

}  // namespace Engine
