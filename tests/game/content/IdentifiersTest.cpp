/*
 * Pins down the text forms of pack and puzzle ids and the two completion comparisons, using
 * table-driven calls to static functions, so no fixture or save is involved.
 */
#include "game/content/Completion.h"
#include "game/content/GameState.h"
#include "game/content/PuzzleIdentifiers.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using Crossword::Completion;
using Crossword::GameState;
using Crossword::PuzzleIdentifiers;

// The short id is the part between the first and second dash, so "a-b-c" gives "b"; without a dash
// it is the whole id. A number is returned only when that part is all digits: "15_ds" has none.
TEST(Identifiers, ShortIdsAndNumbers) {
    const std::tuple<const char*, const char*, std::optional<int>> cases[] = {
        {"tr_pp_1-12", "12", 12},
        {"tr_pp_1-7", "7", 7},
        {"tr_dp2308-15_ds", "15_ds", std::nullopt},
        {"abc", "abc", std::nullopt},
        {"a-b-c", "b", std::nullopt},
        {"tr_pp_1-", "", std::nullopt},
        {"tr_pp_1-x", "x", std::nullopt},
        {"tr_pp_1-3-4", "3", 3},
    };
    for (const auto& [id, shortId, number] : cases) {
        EXPECT_EQ(GameState::GetShortPuzzleId(id), shortId) << id;
        EXPECT_EQ(PuzzleIdentifiers::PuzzleNumber(id), number) << id;
    }
}

// The daily pack id holds a two-digit year and month, the puzzle id adds the two-digit day and the
// kind code: 5 January 2024 with kind 1 gives tr_dp2401-05_dm. An unknown kind has an empty code,
// which leaves the underscore at the end.
TEST(Identifiers, DailyIds) {
    const Engine::DateTime jan5(2024, 1, 5);
    EXPECT_EQ(GameState::DailyPackId(jan5), "tr_dp2401");
    EXPECT_EQ(GameState::DailyPuzzleId(jan5, 1), "tr_dp2401-05_dm");
    EXPECT_EQ(GameState::GetShortPuzzleId(GameState::DailyPuzzleId(jan5, 1)), "05_dm");
    EXPECT_EQ(GameState::DailyPuzzleId(Engine::DateTime(2023, 8, 15), 0), "tr_dp2308-15_ds");
    EXPECT_EQ(GameState::DailyPuzzleId(jan5, 3), "tr_dp2401-05_");
    const std::pair<int, const char*> kinds[] = {{0, "ds"}, {1, "dm"}, {2, "db"}, {3, ""}, {-1, ""}};
    for (const auto& [kind, code] : kinds) EXPECT_EQ(GameState::GetDailyKindCode(kind), code);
    EXPECT_EQ(PuzzleIdentifiers::PackPuzzleId("tr_pp_1", 1), "tr_pp_1-1");
    EXPECT_EQ(PuzzleIdentifiers::ResourcePackId("tr_daily_ds-3"), "tr_daily_ds");
    EXPECT_EQ(PuzzleIdentifiers::ResourcePackId("tr_ds_1_1"), "tr_ds_1_1");
}

// The whole text has to match, so even a trailing line feed is refused, as are dashes, spaces and
// letters outside ASCII.
TEST(Identifiers, PackIdPattern) {
    for (const char* ok : {"tr_pp_1", "tr_daily_ds", "tr_dp2308", "TR_1"}) EXPECT_TRUE(PuzzleIdentifiers::IsValidPackId(ok));
    for (const char* bad : {"", "../x", "tr_pp_1/..", "a b", "tr-pp", "tr_pp_1\n", "ş"})
        EXPECT_FALSE(PuzzleIdentifiers::IsValidPackId(bad)) << bad;
    // Made of permitted letters only, so it is the length of 65 that is refused.
    EXPECT_FALSE(PuzzleIdentifiers::IsValidPackId(std::string(65, 'a')));
}

TEST(Completion, ThresholdIsTheFloat0999) {
    // nextafter gives the neighbouring float on each side, so the cases differ only in the last
    // bit. At exactly 0.999f the two functions disagree: IsCompleted is a strict comparison,
    // ReachesThreshold includes the value.
    const float justBelow = std::nextafter(0.999f, 0.0f);
    const float justAbove = std::nextafter(0.999f, 1.0f);
    const std::tuple<float, bool, bool> cases[] = {
        {0.0f, false, false}, {justBelow, false, false}, {0.999f, false, true}, {justAbove, true, true}, {1.0f, true, true}};
    for (const auto& [p, above, atLeast] : cases) {
        EXPECT_EQ(Completion::IsCompleted(p), above) << p;
        EXPECT_EQ(Completion::ReachesThreshold(p), atLeast) << p;
    }
    // The double 0.999 lies below the float 0.999f: a double comparison would call 0.999f completed.
    EXPECT_GT(static_cast<double>(0.999f), 0.999);
}

}  // namespace
