/*
 * Feeds pattern and date tables to Text::FormatDateTr and compares the exact UTF-8 text, then
 * checks how Text::ToIcuDatePattern rewrites the same pattern language for ICU. Dates go in as
 * plain year, month and day numbers, so the expected text does not depend on the current time. One
 * test switches the locale through ScopedLocale, and the last reads warnings back through a log
 * capture.
 */
#include "platform/text/DateFormat.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/text/TurkishCase.h"
#include "tests/platform/text/ScopedLocale.h"

namespace {

struct DateCase {
    const char* pattern;
    int year;
    int month;
    int day;
    const char* expected;
};

TEST(DateFormatTr, FormatsTheGamesPatterns) {
    // The count of letters picks the form: for 2009, yy gives 09 but y gives 9, and MMM gives the
    // short month name. Text in single quotes is copied, so the G of Gün is not read as a field.
    const DateCase cases[] = {
        {"dd MMMM dddd", 2023, 8, 5, "05 Ağustos Cumartesi"},
        {"dd MMMM yyyy", 2024, 1, 15, "15 Ocak 2024"},
        {"dd MMMM yyyy dddd", 2024, 1, 15, "15 Ocak 2024 Pazartesi"},
        {"MMMM yyyy", 2023, 12, 1, "Aralık 2023"},
        {"dddd", 2023, 10, 1, "Pazar"},
        {"yyyy", 2023, 10, 1, "2023"},
        {"dd", 2024, 2, 29, "29"},
        {"d MMM yy", 2009, 3, 7, "7 Mar 09"},
        {"y", 2009, 3, 7, "9"},
        {"'Gün' dd", 2024, 5, 4, "Gün 04"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text::FormatDateTr(c.pattern, c.year, c.month, c.day), c.expected) << c.pattern;
    }
}

TEST(DateFormatTr, NamesEveryMonthAndDay) {
    const char* months[] = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                            "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(Text::FormatDateTr("MMMM", 2024, m, 1), months[m - 1]);
    }
    // 2024-01-01 was a Monday.
    const char* days[] = {"Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi", "Pazar"};
    // d is added to 1 January, so d = 6 asks for 7 January, the Sunday at the end of the table.
    for (int d = 0; d < 7; ++d) {
        EXPECT_EQ(Text::FormatDateTr("dddd", 2024, 1, 1 + d), days[d]);
    }
}

TEST(DateFormatTr, ArchiveTitleUpperCasesTheTurkishWay) {
    // The i of Nisan must become the dotted capital İ; language-neutral upper-casing would give
    // NISAN.
    EXPECT_EQ(Text::ToUpperTr(Text::FormatDateTr("MMMM yyyy", 2024, 4, 1)), "NİSAN 2024");
    EXPECT_EQ(Text::ToUpperTr(Text::FormatDateTr("MMMM yyyy", 2023, 9, 1)), "EYLÜL 2023");
}

TEST(DateFormatTr, DoesNotFollowTheProcessLocale) {
    TextTest::ScopedLocale locale({"en_US", "C.UTF-8"});
    EXPECT_EQ(Text::FormatDateTr("dd MMMM dddd", 2023, 8, 5), "05 Ağustos Cumartesi");
}

TEST(DateFormatTr, MapsToIcuPatterns) {
    // Literal text comes out quoted, because ICU reads bare letters as fields. In 'it''s' the
    // inner pair of quotes closes and reopens the literal, which leaves its. An escaped apostrophe
    // becomes four: one opens, two stand for the character, one closes.
    const std::pair<const char*, const char*> cases[] = {
        {"dd MMMM dddd", "dd' 'MMMM' 'EEEE"},
        {"ddd", "EEE"},
        {"MMMM yyyy", "MMMM' 'yyyy"},
        {"'it''s' d", "'its 'd"},
        {"\\'d", "''''d"},
        {"HH\\:mm", "HH':'mm"},
    };
    for (const auto& [game, icu] : cases) {
        EXPECT_EQ(Text::ToIcuDatePattern(game), icu) << game;
    }
}

TEST(DateFormatTr, NoSuchDayGivesEmptyTextAndAWarning) {
    // The capture has to exist before the calls whose warnings it collects.
    Engine::Log::Capture capture;
    EXPECT_EQ(Text::FormatDateTr("dd MMMM", 2023, 2, 29), "");
    EXPECT_EQ(Text::FormatDateTr("dd MMMM", 2023, 13, 1), "");
    EXPECT_EQ(Text::FormatDateTr("dd MMMM", 0, 1, 1), "");
    // One warning for each refused date: 29 February in a common year, month 13 and year 0.
    EXPECT_EQ(capture.Texts(Engine::LogLevel::Warning).size(), 3u);
    EXPECT_TRUE(capture.Contains("FormatDateTr: no such date 2023-2-29"));
}

}  // namespace
