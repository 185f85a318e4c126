/*
 * Tests the three steps behind the statistics: Read gathers raw figures from the save, Compute
 * turns them into counts, a ratio and texts, and FormatDuration writes a time in Turkish units.
 * The first two tests feed the pure functions from tables, and the last one runs Read and Compute
 * together on a real save in the harness's data directory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "game/content/GameState.h"
#include "game/content/PlayTimeKeys.h"
#include "game/content/PuzzlePackData.h"
#include "game/content/SaveLoadManager.h"
#include "menus/StatsCalculator.h"
#include "platform/app/Application.h"
#include "tests/support/Harness.h"

namespace {

using Crossword::UI::StatsCalculator;

TEST(StatsCalculator, FormatsDurationsInTurkish) {
    // Absent, negative and NaN times give a dash. Seconds are dropped once hours appear: 3659 is 1
    // h 0 min 59 s and shows as one hour. The huge last value is held at 1e12 seconds, which is
    // 277777777 hours and 46 minutes.
    const std::vector<std::pair<std::optional<double>, std::string>> cases = {
        {std::nullopt, "-"},
        {-1.0, "-"},
        {std::numeric_limits<double>::quiet_NaN(), "-"},
        {0.4, "0 sn"},
        {45.9, "45 sn"},
        {60.0, "1 dk"},
        {725.0, "12 dk 5 sn"},
        {3600.0, "1 sa"},
        {3780.5, "1 sa 3 dk"},
        {3659.0, "1 sa"},
        {100000.0, "27 sa 46 dk"},
        {1e300, "277777777 sa 46 dk"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(StatsCalculator::FormatDuration(seconds), text);
}

TEST(StatsCalculator, ComputesCountsRatioAndTimes) {
    struct Case {
        const char* name;
        StatsCalculator::Figures figures;
        int played, completed, ratio;
        const char *average, *shortest, *total;
    };
    // A progress entry counts as played even at 0. The average is the completed time over the
    // timed count, as in 1500 / 2 = 750 s or 12 min 30 s. That count is separate from the
    // completed puzzles, so seven completed with no times give a dash, not a division by zero.
    const Case cases[] = {
        {"nothing played", {}, 0, 0, 0, "-", "-", "-"},
        {"started only", {{0.0f, 0.5f}, 95.0, 0.0, 0, std::nullopt}, 2, 0, 0, "-", "-", "1 dk 35 sn"},
        {"0.999 is not completed",
         {{0.999f, 1.0f, 1.0f}, 1800.0, 1500.0, 2, 600.0},
         3,
         2,
         67,
         "12 dk 30 sn",
         "10 dk",
         "30 dk"},
        {"all completed", {{1.0f, 1.0f}, 7500.0, 7500.0, 2, 3000.0}, 2, 2, 100, "1 sa 2 dk", "50 dk", "2 sa 5 dk"},
        {"completed without times", {std::vector<float>(7, 1.0f), 0.0, 0.0, 0, std::nullopt}, 7, 7, 100, "-", "-", "-"},
    };
    for (const Case& c : cases) {
        const Crossword::Stats s = StatsCalculator::Compute(c.figures);
        EXPECT_EQ(s.totalPlayed, c.played) << c.name;
        EXPECT_EQ(s.totalCompleted, c.completed) << c.name;
        EXPECT_EQ(s.completeRatio, c.ratio) << c.name;
        EXPECT_EQ(s.averagePlayTime, c.average) << c.name;
        EXPECT_EQ(s.shortestCompleteTime, c.shortest) << c.name;
        EXPECT_EQ(s.totalPlayTime, c.total) << c.name;
    }
    StatsCalculator::Figures seven{std::vector<float>(12, 0.3f), 0.0, 0.0, 0, std::nullopt};
    for (int i = 0; i < 7; ++i) seven.progress[static_cast<std::size_t>(i)] = 1.0f;
    // 7 of 12 is 58.33 and goes down to 58, while 2 of 3 in the table goes up to 67: the ratio is
    // rounded to nearest.
    EXPECT_EQ(StatsCalculator::Compute(seven).completeRatio, 58);
}

TEST(StatsCalculator, ReadsPacksDailyMonthsAndTimesFromTheSave) {
    TestSupport::Harness h;
    Engine::Application::Reset();
    // Set before the save manager is created, so that its files land in the harness's directory.
    Engine::Application::SetPersistentDataPath(h.DataDir());
    auto& save = h.World().CreateObject("SaveLoadManager").AddComponent<Crossword::SaveLoadManager>();
    h.Frame();
    Crossword::GameState state;
    auto pack = std::make_shared<Crossword::PuzzlePackData>();
    pack->id = "tr_pp_1";
    auto daily = std::make_shared<Crossword::PuzzlePackData>();
    daily->id = "tr_daily_ds";
    daily->packType = Crossword::PuzzlePackData::PackType::Daily;
    state.puzzlePackDataArray = {pack, daily};

    save.SavePuzzleProgress("tr_pp_1", "1", 1.0f, false);
    save.SavePuzzleProgress("tr_pp_1", "2", 0.25f, false);
    // Daily progress is stored under a pack id per month, not under the daily pack's own id, so
    // Read has to go through the months up to the given day.
    save.SavePuzzleProgress("tr_dp2308", "01_ds", 1.0f, false);
    save.SavePuzzleProgress("tr_dp2405", "31_db", 0.5f, false);
    save.SavePuzzleProgress("tr_dp2406", "01_ds", 1.0f, false);  // after "today": not read
    auto& store = Crossword::SaveLoadManager::FileStore();
    store.SetFloat(Crossword::PlayTimeKeys::Total, 4000.0f, save.storeSettings);
    store.SetFloat(Crossword::PlayTimeKeys::CompletedSum, 1200.0f, save.storeSettings);
    store.SetInt(Crossword::PlayTimeKeys::CompletedCount, 2, save.storeSettings);
    store.SetFloat(Crossword::PlayTimeKeys::Shortest, 305.0f, save.storeSettings);

    const Crossword::Stats s =
        StatsCalculator::Compute(StatsCalculator::Read(save, state, Engine::DateTime(2024, 5, 31, 12, 0, 0)));
    // Two puzzles from the pack, one from August 2023 and one from 31 May 2024, the day passed in,
    // which is itself included.
    EXPECT_EQ(s.totalPlayed, 4);
    EXPECT_EQ(s.totalCompleted, 2);
    EXPECT_EQ(s.completeRatio, 50);
    EXPECT_EQ(s.averagePlayTime, "10 dk");
    EXPECT_EQ(s.shortestCompleteTime, "5 dk 5 sn");
    // 4000 s is 1 h 6 min 40 s, and the 40 seconds are dropped.
    EXPECT_EQ(s.totalPlayTime, "1 sa 6 dk");
    // The data path is shared by the whole process and would otherwise reach later tests.
    Engine::Application::Reset();
}

}  // namespace
