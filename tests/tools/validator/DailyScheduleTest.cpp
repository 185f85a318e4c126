/*
 * Replays the daily puzzle calendar against the pack files on disk. Sources reads the daily packs
 * in manifest order, and Serve walks them from the start date to find the puzzle id for a day and
 * kind. The tests then look each id up in its pack under content/packs, measure the gap between
 * repeats, and check some fixed dates and the fallback puzzle. Dates are handled as plain day
 * numbers throughout.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "tools/validator/PuzzleChecker.h"

namespace Validator {
namespace {

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
long DayNumber(int y, int m, int d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the end.
    y -= m <= 2 ? 1 : 0;
    // Integer division rounds toward zero, so negative years are shifted by 399 to round down.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    // Days since 1 March. For 1 August the shifted month is 5, and (153 * 5 + 2) / 5 = 153, the
    // length of March to July.
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A block of 400 years has 146097 days, and 719468 moves day 0 to 1970-01-01. For 2023-08-01:
    // 5 * 146097 + 8553 - 719468 = 19570.
    return era * 146097 + doe - 719468;
}

struct Source {
    std::string assetName;
    std::string id;
    std::string kind;
    int puzzleCount;
    long added;
};

std::filesystem::path Root() {
    const char* root = std::getenv("BULMACA_SOURCE_DIR");
    return root ? root : ".";
}

// A file that can't be opened gives empty text, on which parse throws, so a missing file fails the
// test.
nlohmann::json Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// The daily sources in the order of the pack list.
std::vector<Source> Sources() {
    const auto folder = Root() / "assets" / "Resources" / "Packs";
    std::vector<Source> sources;
    // Manifest order must be kept, since Serve uses the sources up in this order.
    for (const auto& name : Read(folder / "manifest.json")) {
        const std::string assetName = name.get<std::string>();
        const auto d = Read(folder / (assetName + ".json"));
        if (d["packType"] != 1) {
            continue;
        }
        // The kind is the part after the first underscore. "daily_ds" has no second one, so the
        // count computed from npos is huge and substr stops at the end of the name, giving "ds".
        const auto first = assetName.find('_');
        const auto second = assetName.find('_', first + 1);
        sources.push_back({assetName, d["id"], assetName.substr(first + 1, second - first - 1), d["puzzleCount"],
                           DayNumber(d["addedYear"], d["addedMonth"], d["addedDay"])});
    }
    return sources;
}

const long kStart = DayNumber(2023, 8, 1);

// The resource puzzle that serves a day and kind: the sources of the kind are used up one after
// the other from the start date, each from its first puzzle, for up to ten passes; none after.
std::optional<std::string> Serve(const std::vector<Source>& sources, long day, const std::string& kind) {
    // days is what is left to count off, and cursor is the date on which the next source would
    // begin.
    long days = day - kStart;
    long cursor = kStart;
    for (int pass = 0; pass < 10; ++pass) {
        for (const auto& s : sources) {
            // A source added after its turn would begin is passed over without using up any days;
            // a later pass may still take it.
            if (s.kind != kind || cursor < s.added) {
                continue;
            }
            // days counts from 0 and puzzle numbers from 1. With 200 puzzles, day 212 leaves 12
            // after the first pass and gives puzzle 13. A day before the start is negative and
            // matches at once, so day -1 gives number 0.
            if (days < s.puzzleCount) {
                return s.id + "-" + std::to_string(days + 1);
            }
            cursor += s.puzzleCount;
            days -= s.puzzleCount;
        }
    }
    return std::nullopt;
}

TEST(DailyScheduleTest, EveryDayToTheEndOf2028IsServedWithoutARepeatWithin200Days) {
    const auto sources = Sources();
    std::map<std::string, nlohmann::json> packs;
    for (const auto& s : sources) {
        // Each pack is read once here, as the loop below looks up thousands of days.
        packs[s.id] = Read(Root() / "content" / "packs" / (s.id + ".json"));
    }
    const long last = DayNumber(2028, 12, 31);
    for (const std::string kind : {"ds", "dm", "db"}) {
        std::map<std::string, long> lastServed;
        for (long day = kStart; day <= last; ++day) {
            const auto id = Serve(sources, day, kind);
            ASSERT_TRUE(id) << kind << " day " << day - kStart << " falls to the fallback";
            // The pack id is all that comes before the first hyphen, so pack ids must not contain
            // one.
            const std::string pack = id->substr(0, id->find('-'));
            ASSERT_TRUE(packs[pack].contains(*id)) << *id << " is not shipped";
            const auto seen = lastServed.find(*id);
            if (seen != lastServed.end()) {
                // Exactly 200 days is allowed: a kind with a single pack of 200 puzzles comes
                // round again after just that long.
                ASSERT_GE(day - seen->second, 200) << *id << " repeats after " << day - seen->second << " days";
            }
            lastServed[*id] = day;
        }
    }
}

TEST(DailyScheduleTest, NamedDaysGetTheirPuzzles) {
    const auto sources = Sources();
    struct Case {
        int y, m, d;
        const char* kind;
        const char* id;
    };
    // 2024-02-29 is day 212, 2026-12-30 day 1247, 2028-12-31 day 1979 after 2023-08-01.
    const Case cases[] = {
        {2023, 8, 1, "ds", "tr_daily_ds-1"},     {2023, 8, 1, "db", "tr_daily_db-1"},
        {2024, 2, 29, "dm", "tr_daily_dm-13"},   {2026, 12, 30, "ds", "tr_daily_ds-48"},
        {2028, 12, 31, "db", "tr_daily_db-180"}, {2023, 7, 31, "ds", "tr_daily_ds-0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Serve(sources, DayNumber(c.y, c.m, c.d), c.kind), std::optional<std::string>(c.id)) << c.id;
        const std::string id = c.id;
        const auto pack = Read(Root() / "content" / "packs" / (id.substr(0, id.find('-')) + ".json"));
        if (id.back() != '0') {
            EXPECT_TRUE(PuzzleChecker::Check(pack[id]).empty()) << id;
        }
    }
    // Ten passes of 200 puzzles end after day 1999.
    EXPECT_FALSE(Serve(sources, kStart + 2000, "ds"));
}

TEST(DailyScheduleTest, TheFallbackPuzzleExists) {
    const auto state = Read(Root() / "assets" / "Resources" / "GameState.json");
    ASSERT_TRUE(state.contains("dailyFallbackResourceId"));
    const std::string id = state["dailyFallbackResourceId"];
    // The fallback id has the same form as a daily id, so its pack is found by the same cut at the
    // hyphen.
    const auto pack = Read(Root() / "content" / "packs" / (id.substr(0, id.find('-')) + ".json"));
    EXPECT_TRUE(pack.contains(id)) << id;
}

}  // namespace
}  // namespace Validator
