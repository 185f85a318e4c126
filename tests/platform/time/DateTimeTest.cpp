/*
 * Checks calendar dates, tick arithmetic, formatting and parsing of DateTime, together with the
 * TimeSpan values it yields. A DateTime holds wall-clock ticks of 100 ns counted from 1 January of
 * year 1 and carries no zone. Calendar steps such as AddDays therefore ignore daylight saving,
 * while Elapsed consults the process time zone, which those tests set first through
 * ScopedTimeZone. Invalid parts make the constructor throw, while the factory and parse functions
 * return an empty optional.
 */
#include "platform/time/DateTime.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/text/Format.h"
#include "tests/platform/time/ScopedTimeZone.h"
#include "tests/platform/time/TimePrinters.h"

namespace {

using Engine::DateTime;
using Engine::TimeSpan;

// Shortens the tables below. It uses the throwing constructor, so a mistyped date in a table fails
// the test with an exception.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return DateTime(y, mo, d, h, mi, s); }

TEST(DateTime, BuildsFromPartsAndReadsThemBack) {
    // The rows include both ends of the supported range, a leap day and the day after a leap
    // February.
    const int cases[][6] = {
        {1, 1, 1, 0, 0, 0},       {2024, 2, 29, 9, 0, 0},  {2023, 12, 31, 23, 59, 59},
        {1970, 1, 1, 0, 0, 0},    {2000, 3, 1, 12, 30, 5}, {9999, 12, 31, 23, 59, 59},
    };
    for (const auto& c : cases) {
        const DateTime t(c[0], c[1], c[2], c[3], c[4], c[5]);
        EXPECT_EQ(t.Year(), c[0]);
        EXPECT_EQ(t.Month(), c[1]);
        EXPECT_EQ(t.Day(), c[2]);
        EXPECT_EQ(t.Hour(), c[3]);
        EXPECT_EQ(t.Minute(), c[4]);
        EXPECT_EQ(t.Second(), c[5]);
        EXPECT_EQ(t.SubSecondTicks(), 0);
    }
    EXPECT_EQ(DateTime().Ticks(), 0);
    // 719,162 days lie between 0001-01-01 and 1970-01-01; times 864,000,000,000 ticks a day, that
    // gives this number.
    EXPECT_EQ(At(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::FromParts(2024, 1, 1, 0, 0, 0, 1234567)->SubSecondTicks(), 1234567);
}

TEST(DateTime, RejectsMomentsThatDoNotExist) {
    // Each row breaks one field, just outside its range. Second 60 is refused as well, so leap
    // seconds cannot be represented.
    const int cases[][6] = {
        {2023, 2, 29, 0, 0, 0}, {2024, 2, 30, 0, 0, 0}, {2024, 0, 1, 0, 0, 0},  {2024, 13, 1, 0, 0, 0},
        {2024, 4, 31, 0, 0, 0}, {2024, 1, 0, 0, 0, 0},  {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0},
        {2024, 1, 1, 0, 0, 60}, {2024, 1, 1, -1, 0, 0}, {0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // The same row goes through both ways of building a value: FromParts reports failure by an
        // empty result, the constructor by throwing.
        EXPECT_EQ(DateTime::FromParts(c[0], c[1], c[2], c[3], c[4], c[5]), std::nullopt) << c[0] << "-" << c[1];
        EXPECT_THROW(DateTime(c[0], c[1], c[2], c[3], c[4], c[5]), std::out_of_range);
    }
    // Ten million ticks make a full second, so 9,999,999 is the largest part of a second allowed.
    EXPECT_EQ(DateTime::FromParts(2024, 1, 1, 0, 0, 0, 10'000'000), std::nullopt);
    EXPECT_EQ(DateTime::FromTicks(-1), std::nullopt);
    EXPECT_EQ(DateTime::FromTicks(DateTime::MaxTicks + 1), std::nullopt);
    // MaxTicks itself is still valid, and one tick more is not.
    EXPECT_EQ(DateTime::FromTicks(DateTime::MaxTicks)->Year(), 9999);
}

TEST(DateTime, WeekdayStartsOnMonday) {
    // Monday is 0 and Sunday 6. Day one of the calendar, 0001-01-01, is a Monday, and a late hour
    // does not move the weekday.
    const std::pair<DateTime, int> cases[] = {
        {At(2023, 5, 1), 0},   // a month starting on Monday
        {At(2023, 10, 1), 6},  // and one starting on Sunday
        {At(2024, 1, 15, 23, 59, 59), 0},
        {At(2023, 8, 5), 5},
        {At(2024, 2, 29), 3},
        {At(1, 1, 1), 0},
    };
    for (const auto& [t, weekday] : cases) {
        EXPECT_EQ(t.Weekday(), weekday) << t.ToIsoString();
    }
}

TEST(DateTime, KnowsMonthLengths) {
    // 1900 is divisible by 100 but not by 400, so it has no leap day, while 2000 has one. A month
    // outside 1 to 12 gives 0 instead of an error.
    const int cases[][3] = {{2023, 2, 28}, {2024, 2, 29}, {1900, 2, 28}, {2000, 2, 29}, {2023, 4, 30},
                            {2023, 12, 31}, {2023, 0, 0},  {2023, 13, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(DateTime::DaysInMonth(c[0], c[1]), c[2]) << c[0] << "-" << c[1];
    }
}

TEST(DateTime, AddsDaysAndMonthsByTheCalendar) {
    // AddMonths keeps the day where it can and otherwise takes the last day of the target month:
    // 31 May 2024 minus 13 months lands in April 2023, so day 31 becomes 30. The time of day is
    // kept.
    const std::pair<DateTime, DateTime> days[] = {
        {At(2023, 12, 31).AddDays(1), At(2024, 1, 1)},
        {At(2024, 3, 1).AddDays(-1), At(2024, 2, 29)},
        {At(2024, 3, 30, 21, 0, 0).AddDays(1), At(2024, 3, 31, 21, 0, 0)},  // over a spring change
        {At(2024, 1, 1, 9, 0, 0).AddDays(366), At(2025, 1, 1, 9, 0, 0)},
        {At(2024, 1, 31).AddMonths(1), At(2024, 2, 29)},
        {At(2023, 1, 31, 10, 0, 0).AddMonths(1), At(2023, 2, 28, 10, 0, 0)},
        {At(2023, 3, 31).AddMonths(-1), At(2023, 2, 28)},
        {At(2023, 12, 15).AddMonths(1), At(2024, 1, 15)},
        {At(2024, 1, 10).AddMonths(-1), At(2023, 12, 10)},
        {At(2024, 5, 31).AddMonths(-13), At(2023, 4, 30)},
        {At(2024, 2, 29).AddMonths(12), At(2025, 2, 28)},
    };
    for (const auto& [actual, expected] : days) {
        EXPECT_EQ(actual, expected) << actual.ToIsoString();
    }
    // Leaving the range of years 1 to 9999 throws; the result is not held at the limit.
    EXPECT_THROW((void)At(9999, 12, 31).AddDays(1), std::out_of_range);
    EXPECT_THROW((void)At(1, 1, 1).AddMonths(-1), std::out_of_range);
}

TEST(DateTime, SetsTheTimeOfDay) {
    // The 99 extra ticks show that Date and WithTimeOfDay clear the part below a second, while
    // TimeOfDay keeps it.
    const DateTime t = DateTime::FromParts(2024, 6, 1, 13, 14, 15, 99).value();
    EXPECT_EQ(t.Date(), At(2024, 6, 1));
    EXPECT_EQ(t.WithTimeOfDay(9, 0, 0), At(2024, 6, 1, 9, 0, 0));
    EXPECT_EQ(t.WithTimeOfDay(21, 0, 0), At(2024, 6, 1, 21, 0, 0));
    EXPECT_EQ(t.TimeOfDay(), TimeSpan::FromHours(13) + TimeSpan::FromMinutes(14) + TimeSpan(15 * 10'000'000 + 99));
    EXPECT_THROW((void)t.WithTimeOfDay(24, 0, 0), std::out_of_range);
}

TEST(DateTime, CountsWholeDaysTowardZero) {
    // Time of day counts, and the fraction is dropped toward zero. From 2 January 00:00 back to 1
    // January 06:00 is -18 hours, which gives 0 and not -1. From 23:00 to 01:00 the next day is
    // also 0, although the date changes.
    const std::tuple<DateTime, DateTime, int> cases[] = {
        {At(2024, 1, 1), At(2024, 3, 1), 60},
        {At(2024, 3, 1), At(2024, 1, 1), -60},
        {At(2024, 3, 30), At(2024, 4, 1), 2},  // a short day between them still counts whole
        {At(2024, 1, 1), At(2024, 1, 2, 6, 0, 0), 1},
        {At(2024, 1, 2), At(2024, 1, 1, 6, 0, 0), 0},
        {At(2024, 1, 1, 23, 0, 0), At(2024, 1, 2, 1, 0, 0), 0},
    };
    for (const auto& [from, to, days] : cases) {
        EXPECT_EQ(DateTime::DaysBetween(from, to), days) << from.ToIsoString() << " " << to.ToIsoString();
    }
}

TEST(DateTime, ComparesExactlyOrByDay) {
    const DateTime morning = At(2024, 1, 1, 9, 0, 0);
    const DateTime evening = At(2024, 1, 1, 21, 0, 0);
    EXPECT_TRUE(DateTime::IsSameDay(morning, evening));
    EXPECT_FALSE(DateTime::IsSameDay(evening, At(2024, 1, 2)));
    EXPECT_NE(morning, evening);
    EXPECT_LT(morning, evening);
    EXPECT_GT(At(2024, 1, 2), evening);
    EXPECT_EQ(morning.Date(), evening.Date());
    // Equality goes down to the tick: 100 ns after midnight is a different value.
    EXPECT_NE(DateTime::FromParts(2024, 1, 1, 0, 0, 0, 1), At(2024, 1, 1));
}

TEST(DateTime, ElapsedFollowsTheZonesDaylightSaving) {
    // Has to be in place before Elapsed is called, because the result depends on the zone in force
    // at that moment.
    TimeTest::ScopedTimeZone zone("Europe/Berlin");
    // In Berlin the clock jumps from 02:00 to 03:00 on 31 March 2024, so that day lasts 23 hours
    // and 01:59:59 to 03:00:00 is one second. On 27 October an hour repeats, which makes 25.
    // Swapping the ends only changes the sign.
    const std::tuple<DateTime, DateTime, TimeSpan> cases[] = {
        {At(2024, 3, 30), At(2024, 3, 31), TimeSpan::FromHours(24)},
        {At(2024, 3, 31), At(2024, 4, 1), TimeSpan::FromHours(23)},
        {At(2024, 10, 27), At(2024, 10, 28), TimeSpan::FromHours(25)},
        {At(2024, 3, 31, 1, 59, 59), At(2024, 3, 31, 3, 0, 0), TimeSpan(10'000'000)},
        {At(2024, 4, 1), At(2024, 3, 31), -TimeSpan::FromHours(23)},
        {At(2024, 6, 1, 12, 0, 0), At(2024, 6, 1, 12, 0, 0), TimeSpan()},
    };
    for (const auto& [from, to, span] : cases) {
        EXPECT_EQ(DateTime::Elapsed(from, to), span) << from.ToIsoString() << " " << to.ToIsoString();
    }
    EXPECT_DOUBLE_EQ(DateTime::SecondsBetween(At(2024, 3, 31), At(2024, 4, 1)), 23 * 3600.0);
}

TEST(DateTime, ElapsedWithoutDaylightSaving) {
    TimeTest::ScopedTimeZone zone("UTC");
    EXPECT_EQ(DateTime::Elapsed(At(2024, 3, 31), At(2024, 4, 1)), TimeSpan::FromHours(24));
    // 23:59:58.5 leaves 1.5 seconds to midnight, or 15,000,000 ticks.
    const DateTime almost = DateTime::FromParts(2024, 1, 1, 23, 59, 58, 5'000'000).value();
    EXPECT_EQ(DateTime::Elapsed(almost, At(2024, 1, 2)), TimeSpan(15'000'000));
}

TEST(DateTime, SplitsTheTimeLeftIntoHoursMinutesSeconds) {
    TimeTest::ScopedTimeZone zone("Europe/Berlin");
    // Midnight minus 10:20:30.9999999 leaves 13:39:29.0000001. Seconds drops the fraction, so the
    // countdown shows 29.
    const DateTime now = DateTime::FromParts(2024, 1, 1, 10, 20, 30, 9'999'999).value();
    const TimeSpan left = DateTime::Elapsed(now, now.Date().AddDays(1));
    EXPECT_EQ(Text::Format("{0:D2}:{1:D2}:{2:D2}", left.Hours(), left.Minutes(), left.Seconds()), "13:39:29");

    // 3723.5 seconds is 1 h 2 min 3.5 s. When the span is negative each part carries the minus,
    // and the half second is cut toward zero, giving -3.
    const TimeSpan negative = -TimeSpan::FromSeconds(3723.5);
    EXPECT_EQ(negative.Hours(), -1);
    EXPECT_EQ(negative.Minutes(), -2);
    EXPECT_EQ(negative.Seconds(), -3);
    EXPECT_EQ(TimeSpan::FromDays(2).Days(), 2);
}

TEST(DateTime, FormatsCultureFreeText) {
    const DateTime t = DateTime::FromParts(2023, 8, 5, 7, 8, 9, 1234567).value();
    // fff cuts the fraction instead of rounding it: 1234567 ticks give 123. Quoted text and a
    // character after a backslash are copied, so 'dd' \y dd becomes dd y 05.
    const std::pair<const char*, const char*> cases[] = {
        {"yyMM", "2308"},
        {"dd", "05"},
        {"yyMMdd", "230805"},
        {"dd/MM/yyyy", "05/08/2023"},
        {"d/M/y", "5/8/23"},
        {"yyyy-MM-dd HH:mm:ss", "2023-08-05 07:08:09"},
        {"H:m:s.fff", "7:8:9.123"},
        {"'dd' \\y dd", "dd y 05"},
        {"dddd", "dddd"},  // names are not culture-free
    };
    for (const auto& [pattern, text] : cases) {
        EXPECT_EQ(t.Format(pattern), text) << pattern;
    }
    // A single y is the year within the century without a leading zero, so 2005 gives 5.
    EXPECT_EQ(At(2005, 1, 1).Format("y"), "5");
    // yyyy pads years below 1000 to four digits.
    EXPECT_EQ(At(999, 1, 1).Format("yyyy"), "0999");
}

TEST(DateTime, FormatsTurkishText) {
    // The Turkish month and weekday names come from FormatTr; Format leaves dddd as it stands.
    EXPECT_EQ(At(2023, 8, 5, 21, 0, 0).FormatTr("dd MMMM dddd"), "05 Ağustos Cumartesi");
    EXPECT_EQ(At(2024, 1, 15).FormatTr("dd MMMM yyyy dddd"), "15 Ocak 2024 Pazartesi");
}

TEST(DateTime, ParsesExactPatternsAndRejectsBadDates) {
    // Two-digit years split at 50: 49 is read as 2049 and 50 as 1950. The whole text must match,
    // so 2308051 fails on its extra digit and 23085 on the missing one. dd needs both digits,
    // while d accepts one, which is why 1/8/2023 parses only with the d/M pattern. Well-formed
    // text for a day that does not exist, such as 230230, is refused too.
    const std::tuple<const char*, const char*, std::optional<DateTime>> cases[] = {
        {"230805", "yyMMdd", At(2023, 8, 5)},
        {"490101", "yyMMdd", At(2049, 1, 1)},
        {"500101", "yyMMdd", At(1950, 1, 1)},
        {"01/08/2023", "dd/MM/yyyy", At(2023, 8, 1)},
        {"29/02/2024", "dd/MM/yyyy", At(2024, 2, 29)},
        {"29/02/2023", "dd/MM/yyyy", std::nullopt},
        {"00/01/2023", "dd/MM/yyyy", std::nullopt},
        {"230230", "yyMMdd", std::nullopt},
        {"231305", "yyMMdd", std::nullopt},
        {"2308051", "yyMMdd", std::nullopt},
        {"23085", "yyMMdd", std::nullopt},
        {"1/8/2023", "dd/MM/yyyy", std::nullopt},
        {"01-08-2023", "dd/MM/yyyy", std::nullopt},
        {"01/08/23", "dd/MM/yyyy", std::nullopt},
        {"ab/cd/efgh", "dd/MM/yyyy", std::nullopt},
        {"", "dd/MM/yyyy", std::nullopt},
        {"1/8/2023", "d/M/yyyy", At(2023, 8, 1)},
        {"05.08.2023 21:30", "dd.MM.yyyy HH:mm", At(2023, 8, 5, 21, 30, 0)},
    };
    for (const auto& [text, pattern, expected] : cases) {
        EXPECT_EQ(DateTime::ParseExact(text, pattern), expected) << text << " as " << pattern;
    }
}

TEST(DateTime, RoundTripsIsoTextToTheTick) {
    // The values include both ends of the range and one whose fraction uses seven digits, the full
    // precision of a tick.
    const DateTime values[] = {DateTime::FromParts(2024, 3, 31, 2, 30, 0, 1234567).value(), At(2023, 8, 5),
                               DateTime(), DateTime::FromTicks(DateTime::MaxTicks).value()};
    for (const DateTime& t : values) {
        EXPECT_EQ(DateTime::ParseIso(t.ToIsoString()), t) << t.ToIsoString();
    }
    EXPECT_EQ(values[0].ToIsoString(), "2024-03-31T02:30:00.1234567");
    EXPECT_EQ(DateTime::ParseIso("2024-03-31T02:30:00"), At(2024, 3, 31, 2, 30, 0));
    // The digits after the dot are a fraction of a second, so .5 means 5,000,000 ticks and not 5.
    EXPECT_EQ(DateTime::ParseIso("2024-03-31T02:30:00.5"), DateTime::FromParts(2024, 3, 31, 2, 30, 0, 5'000'000));

    // The T and the seconds are required, and a dot must be followed by one to seven digits. A
    // zone suffix such as Z is refused, since the value has no place to keep it.
    const char* bad[] = {"2024-03-31 02:30:00",     "2024-03-31T02:30",          "2024-03-31T02:30:00.",
                         "2024-03-31T02:30:00.12345678", "2024-03-31T02:30:00Z", "2024-02-30T00:00:00",
                         "2024-03-31T02:30:00,5",   "",                          "garbage"};
    for (const char* text : bad) {
        EXPECT_EQ(DateTime::ParseIso(text), std::nullopt) << text;
    }
}

}  // namespace
