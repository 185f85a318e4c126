/*
 * Implements a calendar date and time as one tick count from 0001-01-01 00:00. Parts pass through
 * `ValidParts` and `TicksOf` to become ticks; reading goes back through `CivilFromDays` for the
 * date and remainders for the time. The constructor from parts and the arithmetic throw on an
 * impossible result, while `FromParts`, `FromTicks` and the parsers return an empty optional.
 * `Format` and `ParseExact` share `WalkPattern`, so both split a pattern the same way. Only
 * `Elapsed` takes the process's time zone into account.
 */
#include "platform/time/DateTime.h"

#include <cerrno>
#include <ctime>
#include <stdexcept>

#include "platform/text/DateFormat.h"
#include "platform/text/Numbers.h"
#include "platform/time/Clock.h"

namespace Engine {
namespace {

constexpr std::int64_t TicksPerHour = TimeSpan::TicksPerHour;
constexpr std::int64_t TicksPerMinute = TimeSpan::TicksPerMinute;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t UnixEpochDays = 719'162;

// Days since 0001-01-01 of a valid civil date.
std::int64_t DayNumber(int year, int month, int day) {
    static constexpr int before[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const std::int64_t y = year - 1;
    // For 1970-01-01, y is 1969: 718685 + 492 - 19 + 4 + 0 + 1 - 1 = 719162, the value of
    // `UnixEpochDays`. The divisions count the leap days of the years already finished.
    std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + before[month - 1] + day - 1;
    if (month > 2 && DateTime::IsLeapYear(year)) {
        ++days;
    }
    return days;
}

struct Ymd {
    int year;
    int month;
    int day;
};

// The civil date of a day number since 0001-01-01 (days-to-civil on an era of 400 years from 0000-03-01).
Ymd CivilFromDays(std::int64_t dayNumber) {
    // Starting the year in March puts the leap day at its very end, so month lengths follow one
    // fixed rule. The 306 days are March to December of year 0.
    const std::int64_t z = dayNumber + 306;  // from 0000-03-01
    const std::int64_t era = z / 146'097;
    const std::int64_t doe = z - era * 146'097;
    // Leap days are taken out before dividing by 365, which gives the year within the era, 0 to
    // 399.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // `mp` counts months from March as 0; five months from March or August span 153 days. Day
    // 719162 gives z 719468, era 4, doe 135080, yoe 369, doy 306 and mp 10, which is 1 January
    // 1970.
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close the March-based year and belong to the next civil one.
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

bool ValidParts(int year, int month, int day, int hour, int minute, int second) {
    // Must pass before `DayNumber` runs, which uses the month as a table index.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60;
}

std::int64_t TicksOf(int year, int month, int day, int hour, int minute, int second) {
    return DayNumber(year, month, day) * TimeSpan::TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute +
           second * TimeSpan::TicksPerSecond;
}

// Seconds since 1970 of the local time `t` (whole seconds) in the process's zone; the zone-free reading
// when the C library cannot place it.
std::int64_t AbsoluteSeconds(DateTime t) {
    const std::int64_t civil = t.Ticks() / TimeSpan::TicksPerSecond - UnixEpochDays * 86'400;
    std::tm tm{};
    tm.tm_year = t.Year() - 1900;
    tm.tm_mon = t.Month() - 1;
    tm.tm_mday = t.Day();
    tm.tm_hour = t.Hour();
    tm.tm_min = t.Minute();
    tm.tm_sec = t.Second();
    // A negative flag lets `mktime` work out whether daylight-saving time applies.
    tm.tm_isdst = -1;
    // -1 is also the valid result for the second before 1970, so `errno` is cleared first and
    // tells that case from a failure.
    errno = 0;
    const std::time_t placed = std::mktime(&tm);
    if (placed == static_cast<std::time_t>(-1) && errno != 0) {
        return civil;
    }
    return static_cast<std::int64_t>(placed);
}

void AppendPadded(std::string& out, std::int64_t value, int digits) { out += Text::FormatPadded(value, digits); }

// Reads `count` literal characters or a run of one pattern letter; shared by Format and ParseExact.
struct Token {
    enum class Kind { Literal, Letter } kind;
    std::string text;  // the literal
    char letter = 0;
    std::size_t length = 0;
};

// Cuts the pattern into tokens and passes each to `visit` in order: "dd.MM" gives the letter d
// with length 2, the literal "." and the letter M with length 2.
template <typename Visit>
void WalkPattern(std::string_view pattern, Visit visit) {
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '\'' || c == '"') {
            std::size_t end = pattern.find(c, i + 1);
            if (end == std::string_view::npos) {
                end = pattern.size();
            }
            visit(Token{Token::Kind::Literal, std::string(pattern.substr(i + 1, end - i - 1))});
            i = end + 1;
            continue;
        }
        if (c == '\\') {
            if (i + 1 < pattern.size()) {
                visit(Token{Token::Kind::Literal, std::string(1, pattern[i + 1])});
            }
            i += 2;
            continue;
        }
        if (c == '%') {
            ++i;
            continue;
        }
        std::size_t n = 1;
        while (i + n < pattern.size() && pattern[i + n] == c) {
            ++n;
        }
        // Runs of other lengths are literal text: "ddd" is printed as the letters ddd, since names
        // of days and months come from `FormatTr`.
        const bool known = (c == 'y') || ((c == 'd' || c == 'M') && n <= 2) ||
                           ((c == 'H' || c == 'm' || c == 's') && n <= 2) || (c == 'f' && n <= 7);
        if (known) {
            visit(Token{Token::Kind::Letter, {}, c, n});
        } else {
            visit(Token{Token::Kind::Literal, std::string(pattern.substr(i, n))});
        }
        i += n;
    }
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!ValidParts(year, month, day, hour, minute, second)) {
        throw std::out_of_range("DateTime: no such date or time");
    }
    ticks_ = TicksOf(year, month, day, hour, minute, second);
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            std::int64_t subSecondTicks) {
    if (!ValidParts(year, month, day, hour, minute, second) || subSecondTicks < 0 ||
        subSecondTicks >= TicksPerSecond) {
        return std::nullopt;
    }
    return DateTime(TicksOf(year, month, day, hour, minute, second) + subSecondTicks, 0);
}

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > MaxTicks) {
        return std::nullopt;
    }
    return DateTime(ticks, 0);
}

DateTime DateTime::Now() { return Clock::Current().Now(); }
DateTime DateTime::Today() { return Now().Date(); }

DateTime::Civil DateTime::CivilDate() const {
    const Ymd ymd = CivilFromDays(ticks_ / TicksPerDay);
    return {ymd.year, ymd.month, ymd.day};
}

int DateTime::Year() const { return CivilDate().year; }
int DateTime::Month() const { return CivilDate().month; }
int DateTime::Day() const { return CivilDate().day; }
// The remainder drops the larger units and the division drops the smaller ones: at 13:45:10 the
// hour is 13h45m10s / 1h = 13.
int DateTime::Hour() const { return static_cast<int>(ticks_ % TicksPerDay / TicksPerHour); }
int DateTime::Minute() const { return static_cast<int>(ticks_ % TicksPerHour / TicksPerMinute); }
int DateTime::Second() const { return static_cast<int>(ticks_ % TicksPerMinute / TicksPerSecond); }
std::int64_t DateTime::SubSecondTicks() const { return ticks_ % TicksPerSecond; }
TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks_ % TicksPerDay); }
// 0001-01-01 was a Monday.
int DateTime::Weekday() const { return static_cast<int>(ticks_ / TicksPerDay % 7); }

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TicksPerDay, 0); }

DateTime DateTime::WithTimeOfDay(int hour, int minute, int second) const {
    if (hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 || second >= 60) {
        throw std::out_of_range("DateTime: no such time of day");
    }
    // Built from midnight, so the sub-second ticks of the old time are dropped.
    return DateTime(Date().ticks_ + hour * TicksPerHour + minute * TicksPerMinute + second * TicksPerSecond, 0);
}

DateTime DateTime::AddDays(int days) const { return Add(TimeSpan::FromDays(days)); }

DateTime DateTime::AddMonths(int months) const {
    const Civil c = CivilDate();
    // Months are numbered from year 0 to carry across years: January 2023 plus 1 is 2023 * 12 + 0
    // + 1 = 24277, which divides back to year 2023 and month 2.
    const std::int64_t index = static_cast<std::int64_t>(c.year) * 12 + (c.month - 1) + months;
    const std::int64_t year = index / 12;
    if (index < 0 || year < 1 || year > 9999) {
        throw std::out_of_range("DateTime: month out of range");
    }
    const int y = static_cast<int>(year);
    const int m = static_cast<int>(index % 12) + 1;
    // The day is cut to the length of the target month, so 31 January 2023 becomes 28 February.
    // Going back a month then gives 28 January, not the 31st.
    const int d = c.day < DaysInMonth(y, m) ? c.day : DaysInMonth(y, m);
    return DateTime(DayNumber(y, m, d) * TicksPerDay + ticks_ % TicksPerDay, 0);
}

DateTime DateTime::Add(TimeSpan span) const {
    const std::int64_t delta = span.Ticks();
    // Compared before adding so the sum cannot overflow.
    if ((delta > 0 && delta > MaxTicks - ticks_) || (delta < 0 && delta < -ticks_)) {
        throw std::out_of_range("DateTime: result out of range");
    }
    return DateTime(ticks_ + delta, 0);
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

int DateTime::DaysBetween(DateTime from, DateTime to) {
    // Counts full 24-hour spans and truncates toward zero: 23:00 to 01:00 the next day is 0. To
    // count calendar days, pass both sides through `Date` first.
    return static_cast<int>((to.ticks_ - from.ticks_) / TicksPerDay);
}

TimeSpan DateTime::Elapsed(DateTime from, DateTime to) {
    // Works on real instants, so midnight to 06:00 is 5 hours when the clocks go forward an hour
    // in between. The sub-second difference may be negative: from 10.9 s to 11.1 s is 1 s - 0.8 s
    // = 0.2 s.
    const std::int64_t seconds = AbsoluteSeconds(to) - AbsoluteSeconds(from);
    return TimeSpan(seconds * TicksPerSecond + (to.SubSecondTicks() - from.SubSecondTicks()));
}

std::string DateTime::Format(std::string_view pattern) const {
    const Civil c = CivilDate();
    std::string out;
    WalkPattern(pattern, [&](const Token& token) {
        if (token.kind == Token::Kind::Literal) {
            out += token.text;
            return;
        }
        const int n = static_cast<int>(token.length);
        switch (token.letter) {
            case 'y':
                // "y" and "yy" are the year within its century; longer runs pad the full year.
                AppendPadded(out, n <= 2 ? c.year % 100 : c.year, n);
                break;
            case 'M':
                AppendPadded(out, c.month, n);
                break;
            case 'd':
                AppendPadded(out, c.day, n);
                break;
            case 'H':
                AppendPadded(out, Hour(), n);
                break;
            case 'm':
                AppendPadded(out, Minute(), n);
                break;
            case 's':
                AppendPadded(out, Second(), n);
                break;
            case 'f': {
                std::int64_t fraction = SubSecondTicks();
                // Drops the digits beyond n without rounding: 1234567 ticks under "fff" lose four
                // digits and print 123.
                for (int k = n; k < 7; ++k) {
                    fraction /= 10;
                }
                AppendPadded(out, fraction, n);
                break;
            }
            default:
                break;
        }
    });
    return out;
}

std::string DateTime::FormatTr(std::string_view pattern) const {
    const Civil c = CivilDate();
    return Text::FormatDateTr(pattern, c.year, c.month, c.day, Hour(), Minute(), Second());
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    // Parts the pattern does not name keep these defaults, so a time-only pattern gives a time on
    // 0001-01-01.
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t fraction = 0;
    std::size_t at = 0;
    bool ok = true;
    const auto digits = [&](std::size_t least, std::size_t most) -> std::optional<int> {
        std::size_t n = 0;
        while (n < most && at + n < text.size() && text[at + n] >= '0' && text[at + n] <= '9') {
            ++n;
        }
        if (n < least) {
            return std::nullopt;
        }
        const auto value = Text::ParseInt(text.substr(at, n));
        at += n;
        return value;
    };
    WalkPattern(pattern, [&](const Token& token) {
        // After a mismatch `at` may lie past the end of the text, where `substr` would throw, so
        // later tokens are skipped.
        if (!ok) {
            return;
        }
        if (token.kind == Token::Kind::Literal) {
            ok = text.substr(at, token.text.size()) == token.text;
            at += token.text.size();
            return;
        }
        const std::size_t n = token.length;
        // A single letter takes one or two digits, a longer run exactly its own length. A single
        // "f" is one digit, because its place value depends on the count.
        const bool flexible = n == 1 && token.letter != 'f';
        const auto value = flexible ? digits(1, 2) : digits(n, n);
        if (!value) {
            ok = false;
            return;
        }
        switch (token.letter) {
            case 'y':
                if (n == 2) {
                    // 49 reads as 2049 and 50 as 1950.
                    year = *value < 50 ? 2000 + *value : 1900 + *value;
                } else if (n >= 3) {
                    year = *value;
                } else {
                    ok = false;  // a lone "y" names no century
                }
                break;
            case 'M':
                month = *value;
                break;
            case 'd':
                day = *value;
                break;
            case 'H':
                hour = *value;
                break;
            case 'm':
                minute = *value;
                break;
            case 's':
                second = *value;
                break;
            case 'f':
                fraction = *value;
                // Scales to seven digits: "123" under "fff" becomes 1230000 ticks.
                for (std::size_t k = n; k < 7; ++k) {
                    fraction *= 10;
                }
                break;
            default:
                ok = false;
                break;
        }
    });
    // Text left over after the pattern is a failure; ranges such as month 13 are left to
    // `FromParts`.
    if (!ok || at != text.size()) {
        return std::nullopt;
    }
    return FromParts(year, month, day, hour, minute, second, fraction);
}

// All seven fraction digits are written, so `ParseIso` reads back the same tick count.
std::string DateTime::ToIsoString() const { return Format("yyyy-MM-dd'T'HH:mm:ss.fffffff"); }

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    constexpr std::string_view whole = "yyyy-MM-dd'T'HH:mm:ss";
    // The length of the text, not of the pattern, which has two quote marks more.
    constexpr std::size_t wholeLength = 19;
    if (text.size() <= wholeLength) {
        return ParseExact(text, whole);
    }
    const std::size_t fractionDigits = text.size() - wholeLength - 1;
    // 23 characters leave 23 - 19 - 1 = 3 fraction digits and the pattern ends in ".fff"; a dot
    // with no digits after it is refused.
    if (text[wholeLength] != '.' || fractionDigits < 1 || fractionDigits > 7) {
        return std::nullopt;
    }
    return ParseExact(text, std::string(whole) + "." + std::string(fractionDigits, 'f'));
}

}  // namespace Engine
