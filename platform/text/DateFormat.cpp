/*
 * Turns the game's date patterns into ICU ones and prints a date with them in Turkish.
 * `FormatDateTr` first lets a strict calendar reject dates that do not exist, then translates the
 * pattern, fetches the formatter for it and prints the resulting instant. Calendar and formatter
 * both run in GMT, so the fields that go in are the fields that come out. Formatters are cached
 * per thread under the translated pattern.
 */
#include "platform/text/DateFormat.h"

#include <limits>
#include <map>
#include <memory>

#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include "platform/log/Log.h"

namespace Text {
namespace {

void AppendQuoted(std::string& out, std::string_view literal) {
    // Two quotes in a row mean one apostrophe to ICU, so an empty literal must write nothing at
    // all. For the same reason an apostrophe inside is doubled: o'clock becomes 'o''clock'.
    if (literal.empty()) {
        return;
    }
    out += '\'';
    for (char c : literal) {
        if (c == '\'') {
            out += "''";
        } else {
            out += c;
        }
    }
    out += '\'';
}

std::string Run(char letter, std::size_t length) { return std::string(length, letter); }

// Both calendars are proleptic Gregorian in GMT: the fields given are printed as they are, and no zone
// or daylight-saving rule can move them to another day.
std::unique_ptr<icu::GregorianCalendar> MakeCalendar(const icu::Locale& locale, UErrorCode& status) {
    // The calendar takes ownership of its zone, so it gets a clone of the shared GMT object.
    auto calendar = std::make_unique<icu::GregorianCalendar>(icu::TimeZone::getGMT()->clone(), locale, status);
    if (U_SUCCESS(status)) {
        // ICU otherwise switches to the Julian calendar for dates before October 1582.
        calendar->setGregorianChange(-std::numeric_limits<double>::max(), status);
    }
    return calendar;
}

const icu::Locale& Turkish() {
    static const icu::Locale locale("tr", "TR");
    return locale;
}

// Formatters are costly to build and not safe to share between threads, so each thread keeps its own.
icu::SimpleDateFormat* Formatter(const std::string& icuPattern) {
    thread_local std::map<std::string, std::unique_ptr<icu::SimpleDateFormat>> cache;
    auto it = cache.find(icuPattern);
    if (it != cache.end()) {
        return it->second.get();
    }
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString::fromUTF8(icuPattern), Turkish(), status);
    // A failed pattern is not cached: the caller gets null and the next call tries again.
    if (U_FAILURE(status)) {
        return nullptr;
    }
    auto calendar = MakeCalendar(Turkish(), status);
    if (U_FAILURE(status)) {
        return nullptr;
    }
    format->adoptCalendar(calendar.release());
    return cache.emplace(icuPattern, std::move(format)).first->second.get();
}

}  // namespace

std::string ToIcuDatePattern(std::string_view pattern, int year) {
    std::string out;
    std::string literal;
    // Neighbouring literals are gathered and quoted as one run. Quoted separately, 'a' and 'b'
    // would meet as 'a''b', which ICU reads as a'b.
    const auto flushLiteral = [&] {
        AppendQuoted(out, literal);
        literal.clear();
    };
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '\'' || c == '"') {
            std::size_t end = pattern.find(c, i + 1);
            if (end == std::string_view::npos) {
                end = pattern.size();
            }
            literal += pattern.substr(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (c == '\\' || c == '%') {
            // "%" only marks a one-letter custom pattern; "\" makes the next character literal.
            if (c == '\\' && i + 1 < pattern.size()) {
                literal += pattern[i + 1];
                i += 2;
            } else {
                ++i;
            }
            continue;
        }
        if (c != 'd' && c != 'M' && c != 'y' && c != 'H' && c != 'm' && c != 's') {
            literal += c;
            ++i;
            continue;
        }
        std::size_t n = 1;
        while (i + n < pattern.size() && pattern[i + n] == c) {
            ++n;
        }
        i += n;
        if (c == 'y' && n == 1) {
            literal += std::to_string(year % 100);
            continue;
        }
        flushLiteral();
        switch (c) {
            case 'd':
                // ICU spells day names with E, so "ddd" becomes "EEE" and longer runs become
                // "EEEE".
                out += n <= 2 ? Run('d', n) : (n == 3 ? "EEE" : "EEEE");
                break;
            case 'M':
                // Capped at the full month name, because five letters select ICU's narrow form.
                out += Run('M', n < 4 ? n : 4);
                break;
            case 'y':
                out += Run('y', n);
                break;
            default:
                out += Run(c, n < 2 ? n : 2);
                break;
        }
    }
    flushLiteral();
    return out;
}

std::string FormatDateTr(std::string_view pattern, int year, int month, int day, int hour, int minute, int second) {
    const auto invalid = [&] {
        Engine::Log::Warning("FormatDateTr: no such date " + std::to_string(year) + "-" + std::to_string(month) +
                             "-" + std::to_string(day));
        return std::string();
    };
    if (year < 1 || year > 9999) {
        return invalid();
    }
    UErrorCode status = U_ZERO_ERROR;
    auto calendar = MakeCalendar(Turkish(), status);
    if (U_FAILURE(status)) {
        return invalid();
    }
    // Strict mode makes `getTime` fail on 30 February instead of rolling it into March. `clear`
    // drops the current time the calendar was built with, milliseconds included, and ICU counts
    // months from 0.
    calendar->setLenient(false);
    calendar->clear();
    calendar->set(year, month - 1, day, hour, minute, second);
    const UDate when = calendar->getTime(status);
    if (U_FAILURE(status)) {
        return invalid();
    }
    icu::SimpleDateFormat* format = Formatter(ToIcuDatePattern(pattern, year));
    if (format == nullptr) {
        Engine::Log::Warning("FormatDateTr: unusable pattern " + std::string(pattern));
        return {};
    }
    icu::UnicodeString text;
    format->format(when, text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace Text
