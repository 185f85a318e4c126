/*
 * Exercises GameState against packs and saved progress that each test sets up itself. Packs go in
 * through SetPuzzlePackDataArray, progress through the save manager, and the results are read back
 * from the state's public fields and from the save. Log lines count as results too, so tests clear
 * the log just before the call whose output they check. The active puzzle tests replace the
 * hand-made packs with the shipped ones, because loading a puzzle needs real puzzle text.
 */
#include "game/content/GameState.h"

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "platform/time/Clock.h"
#include "platform/time/FakeClock.h"
#include "tests/game/content/ContentFixture.h"

namespace {

using Crossword::GameState;
using Crossword::PuzzlePackData;
using Engine::DateTime;

std::shared_ptr<PuzzlePackData> Pack(std::string id, int count, PuzzlePackData::PackType type = PuzzlePackData::PackType::Normal,
                                      std::string assetName = {}, DateTime added = DateTime(2023, 8, 1)) {
    auto p = std::make_shared<PuzzlePackData>();
    p->id = std::move(id);
    // An empty asset name falls back to the id. It has to be read from p->id, because the
    // parameter was already moved from on the line before.
    p->assetName = assetName.empty() ? p->id : std::move(assetName);
    p->puzzleCount = count;
    p->packType = type;
    p->addedYear = added.Year();
    p->addedMonth = added.Month();
    p->addedDay = added.Day();
    return p;
}

std::shared_ptr<PuzzlePackData> Daily(std::string id, std::string assetName, int count, DateTime added = DateTime(2023, 8, 1)) {
    return Pack(std::move(id), count, PuzzlePackData::PackType::Daily, std::move(assetName), added);
}

class GameStateTest : public ::testing::Test {
protected:
    GameStateTest() : save(f.AddManager()) {}

    void Packs(std::vector<std::shared_ptr<PuzzlePackData>> packs) { state.SetPuzzlePackDataArray(std::move(packs)); }

    // Keys are the short puzzle ids within the pack, such as "3" or "03_ds", not full ids such as
    // "tr_pp_1-3".
    void Completed(std::string_view packId, std::initializer_list<std::pair<const char*, float>> progress) {
        for (const auto& [key, value] : progress) save.SavePuzzleProgress(packId, key, value, false);
    }

    std::vector<std::string> Errors() { return f.harness.Log().Texts(Engine::LogLevel::Error); }

    // Must stay declared before save: members are initialised in declaration order, and save is
    // bound to the manager that f creates.
    ContentFixture f;
    Crossword::SaveLoadManager& save;
    GameState state;
};

// The search starts after the continue puzzle, runs to the pack's end and wraps to its start
// before it tries another pack. From 5, puzzles 6 to 8 are done, then 1 and 2 are done after the
// wrap, so 3 is chosen; 0.999 is enough for a puzzle to be passed over.
TEST_F(GameStateTest, NextPuzzleRunsToThePackEndAndWraps) {
    Packs({Pack("tr_pp_1", 8), Daily("tr_daily_ds", "daily_ds", 30), Pack("tr_pp_2", 3)});
    Completed("tr_pp_1", {{"1", 1.0f}, {"2", 0.999f}, {"3", 0.5f}, {"5", 1}, {"6", 1}, {"7", 1}, {"8", 1}});
    state.SetContinuePuzzle("tr_pp_1", "tr_pp_1-5");
    ASSERT_TRUE(state.SelectNextPuzzle());
    EXPECT_EQ(state.continuePuzzleId, "tr_pp_1-3");
    EXPECT_EQ(state.continuePack, "tr_pp_1");
    EXPECT_EQ(save.GetContinuePuzzleId(), "tr_pp_1-3");

    // With 3 and 4 done as well, pack 1 has nothing left. The daily pack between the two normal
    // ones is skipped although its puzzles are unplayed.
    Completed("tr_pp_1", {{"3", 1}, {"4", 1}});
    ASSERT_TRUE(state.SelectNextPuzzle());
    EXPECT_EQ(state.continuePuzzleId, "tr_pp_2-1");
    EXPECT_EQ(state.continuePackData->id, "tr_pp_2");
    EXPECT_EQ(state.FindPack("tr_pp_1")->puzzleCompletedCount, 8);
    EXPECT_TRUE(Errors().empty());
}

// Running out of puzzles is a normal outcome, not an error: the call returns false, logs nothing
// and leaves the continue puzzle as it was, even though that puzzle is already completed.
TEST_F(GameStateTest, NothingLeftGivesFalseQuietlyAndKeepsTheContinuePuzzle) {
    Packs({Pack("tr_pp_1", 2), Pack("tr_pp_2", 1)});
    Completed("tr_pp_1", {{"1", 1}, {"2", 0.999f}});
    Completed("tr_pp_2", {{"1", 1}});
    state.SetContinuePuzzle("tr_pp_2", "tr_pp_2-1");
    f.harness.Log().Clear();
    EXPECT_FALSE(state.SelectNextPuzzle());
    EXPECT_EQ(state.continuePuzzleId, "tr_pp_2-1");
    EXPECT_TRUE(f.harness.Log().Texts().empty());
}

// An unknown pack restarts the search at the first pack; a bad number keeps the pack and restarts
// at its first puzzle. Puzzle 1 of tr_pp_1 is completed, so a restart there lands on 2, while
// tr_pp_2 is untouched and gives 1.
TEST_F(GameStateTest, DamagedContinuePuzzleFallsBackWithALogLine) {
    Packs({Pack("tr_pp_1", 3), Pack("tr_pp_2", 3)});
    Completed("tr_pp_1", {{"1", 1}});
    const struct {
        const char* pack;
        const char* puzzle;
        const char* line;
        const char* chosen;
    } cases[] = {
        {"tr_pp_9", "tr_pp_9-2", "SelectNextPuzzle: continue pack not found: tr_pp_9", "tr_pp_1-2"},
        {"tr_pp_2", "tr_pp_2", "SelectNextPuzzle: no puzzle number in: tr_pp_2", "tr_pp_2-1"},
        {"tr_pp_2", "tr_pp_2-x", "SelectNextPuzzle: no puzzle number in: tr_pp_2-x", "tr_pp_2-1"},
        {"tr_pp_2", "tr_pp_2-40", "SelectNextPuzzle: puzzle number out of range: tr_pp_2-40", "tr_pp_2-1"},
        {"tr_pp_1", "tr_pp_1-0", "SelectNextPuzzle: puzzle number out of range: tr_pp_1-0", "tr_pp_1-2"},
    };
    for (const auto& c : cases) {
        // Has to be set again for each case, because a successful SelectNextPuzzle overwrites the
        // continue puzzle with its choice.
        state.SetContinuePuzzle(c.pack, c.puzzle);
        f.harness.Log().Clear();
        ASSERT_TRUE(state.SelectNextPuzzle()) << c.puzzle;
        EXPECT_EQ(state.continuePuzzleId, c.chosen) << c.puzzle;
        EXPECT_EQ(Errors(), std::vector<std::string>{c.line});
    }
    // Without packs there is nothing to fall back to, so the result is false.
    state.SetPuzzlePackDataArray({});
    EXPECT_FALSE(state.SelectNextPuzzle());
}

// A source covers as many days as it has puzzles and then repeats. With 5 puzzles in daily_dm, day
// 7 is the third day of the second pass and gives puzzle 3. The puzzle number is the day within
// the pass plus one, and dates before the start are not clamped: day -1 gives 0 and day -3 gives
// -2, hence the double dash. Part days are cut towards zero, so 14 hours before the start still
// counts as day 0.
TEST_F(GameStateTest, DailyMappingPassesThroughTheSources) {
    Packs({Pack("tr_pp_1", 4), Daily("tr_daily_ds", "daily_ds", 30), Daily("tr_daily_dm", "daily_dm", 5)});
    // The state's own start date is left at its default here, so the expected ids hold only while
    // that default is 1 August 2023.
    const DateTime start(2023, 8, 1);
    const struct {
        DateTime date;
        int kind;
        const char* id;
    } cases[] = {
        {start, 0, "tr_daily_ds-1"},
        {start.AddDays(29), 0, "tr_daily_ds-30"},
        {start.AddDays(30), 0, "tr_daily_ds-1"},
        {start.AddDays(299), 0, "tr_daily_ds-30"},
        {start.AddDays(300), 0, "tr_daily_ds-1"},  // the fallback: ten passes cover days 0 to 299
        {start.AddDays(7), 1, "tr_daily_dm-3"},
        {start.AddDays(7).WithTimeOfDay(23, 59, 59), 1, "tr_daily_dm-3"},
        {start.AddDays(-1), 0, "tr_daily_ds-0"},
        {start.AddDays(-1).WithTimeOfDay(10, 0, 0), 0, "tr_daily_ds-1"},  // 14 hours before: day 0
        {start.AddDays(-3), 0, "tr_daily_ds--2"},
        {start, 2, "tr_daily_ds-1"},  // no "db" source: the fallback
    };
    state.dailyFallbackResourceId = "tr_daily_ds-1";
    for (const auto& c : cases) {
        // Clearing for each case ties the "found daily puzzle" line to this call; several cases
        // expect the same id.
        f.harness.Log().Clear();
        EXPECT_EQ(state.DailyResourceId(c.date, c.kind), c.id) << c.date.ToIsoString() << " kind " << c.kind;
        EXPECT_TRUE(f.harness.Log().Contains(std::string("found daily puzzle: ") + c.id));
    }
}

// Walking the sources in order, a covers days 0 to 9. On day 10 source b is not yet added, so a
// serves again for days 10 to 19. The cursor then stands at day 20, where b takes days 20 to 29
// and a follows with 30 to 39, which makes day 35 the sixth puzzle of a.
TEST_F(GameStateTest, ALaterSourceServesOnlyOnceTheCursorReachesItsDate) {
    const DateTime start(2023, 8, 1);
    Packs({Daily("tr_daily_a", "daily_ds_a", 10), Daily("tr_daily_b", "daily_ds_b", 10, start.AddDays(20))});
    state.dailyFallbackResourceId = "fallback-1";
    EXPECT_EQ(state.DailyResourceId(start.AddDays(10), 0), "tr_daily_a-1");
    EXPECT_EQ(state.DailyResourceId(start.AddDays(20), 0), "tr_daily_b-1");
    EXPECT_EQ(state.DailyResourceId(start.AddDays(35), 0), "tr_daily_a-6");
    // The asset name lacks the underscore before the kind code, so the pack does not serve as a
    // "ds" source and the fallback id comes back.
    Packs({Daily("tr_daily_x", "dailyds", 10)});
    EXPECT_EQ(state.DailyResourceId(start, 0), "fallback-1");
}

// Berlin moves its clocks on 31 March and 27 October 2024. Midnight on 30 March to midnight on 1
// April is only 47 elapsed hours there, yet must count as two days and give puzzle 3. The source
// has 400 puzzles so that the October dates stay within its first pass.
TEST_F(GameStateTest, DailyDayCountIgnoresDaylightSaving) {
    const char* old = std::getenv("TZ");
    // Copied into a string because the pointer from getenv may no longer be valid once setenv has
    // changed the variable.
    const std::string saved = old ? old : "";
    ::setenv("TZ", "Europe/Berlin", 1);
    ::tzset();
    state.dailiesStartDate = DateTime(2024, 3, 30);
    Packs({Daily("tr_daily_ds", "daily_ds", 400, DateTime(2024, 3, 30))});
    EXPECT_EQ(state.DailyResourceId(DateTime(2024, 3, 31, 23, 30, 0), 0), "tr_daily_ds-2");
    EXPECT_EQ(state.DailyResourceId(DateTime(2024, 4, 1), 0), "tr_daily_ds-3");
    EXPECT_EQ(state.DailyResourceId(DateTime(2024, 10, 27, 12, 0, 0), 0), "tr_daily_ds-212");
    EXPECT_EQ(state.DailyResourceId(DateTime(2024, 10, 28), 0), "tr_daily_ds-213");
    // The time zone belongs to the whole process, so it is put back for the tests that follow; an
    // unset variable is removed again rather than set to an empty text.
    if (old) ::setenv("TZ", saved.c_str(), 1); else ::unsetenv("TZ");
    ::tzset();
}

// The week is the seven days ending today, 25 February to 3 March, with three kinds a day: 21
// entries. Keys carry the day but no month, so each must be read from the right month's record:
// "28_dm" is 1 from February, not 0.7 from March, and "03_ds" is 1 from March, not 0.4 from
// February.
TEST_F(GameStateTest, WeekProgressCrossesTheMonthBoundary) {
    auto clock = std::make_shared<Engine::FakeClock>(DateTime(2023, 3, 3, 18, 0, 0));
    Engine::Clock::SetCurrent(clock);
    Completed("tr_dp2303", {{"03_ds", 1}, {"01_db", 0.5f}, {"28_dm", 0.7f}});
    Completed("tr_dp2302", {{"28_dm", 1}, {"25_ds", 0.2f}, {"24_ds", 1}, {"03_ds", 0.4f}});
    state.BuildWeekDailyProgress();
    // The current clock is static, so the fake one is taken out as soon as the week is built and
    // does not reach other tests.
    Engine::Clock::SetCurrent(nullptr);
    const auto& week = state.puzzleDailyProgressListThisWeek;
    EXPECT_EQ(week.size(), 21u);
    EXPECT_EQ(week.at("03_ds"), 1.0f);
    EXPECT_EQ(week.at("01_db"), 0.5f);
    EXPECT_EQ(week.at("28_dm"), 1.0f);
    EXPECT_EQ(week.at("25_ds"), 0.2f);
    // Days without a saved value are present with 0; only days outside the week, such as 24_ds,
    // are absent.
    EXPECT_EQ(week.at("02_dm"), 0.0f);
    EXPECT_FALSE(week.contains("24_ds"));
    EXPECT_EQ(state.CountCompletedDailies(DateTime(2023, 3, 3), true), 1);
    EXPECT_EQ(state.CountCompletedDailies(DateTime(2023, 2, 28), true), 1);

    // The flag of CountCompletedDailies picks the list: true counts in the week, false in the
    // selected month. The month list holds just the four saved entries, without zeros for the
    // other days.
    state.LoadMonthDailyProgress(DateTime(2023, 2, 10));
    EXPECT_EQ(state.puzzleDailyProgressListSelectedMonth.size(), 4u);
    EXPECT_EQ(state.CountCompletedDailies(DateTime(2023, 2, 24), false), 1);
    EXPECT_EQ(state.CountCompletedDailies(DateTime(2023, 2, 25), false), 0);
}

// Two thresholds are at work. The pack fraction counts only values above 0.999, so just puzzle 1
// of 8 gives 0.125. The completed count also takes 0.999 itself and gives 2. Puzzle 2 is therefore
// in both the started and the completed count, while puzzle 4 with 0 is in neither.
TEST_F(GameStateTest, PackProgressCountsWithBothThresholds) {
    Packs({Pack("tr_pp_1", 8), Daily("tr_daily_ds", "daily_ds", 3)});
    Completed("tr_pp_1", {{"1", 1}, {"2", 0.999f}, {"3", 0.5f}, {"4", 0}});
    std::int32_t started = -1, completed = -1;
    EXPECT_EQ(state.PackProgress("tr_pp_1", started, completed), 1.0f / 8.0f);
    EXPECT_EQ(started, 2);  // 0.5 and 0.999
    EXPECT_EQ(completed, 2);
    state.LoadPackProgress("tr_pp_1");
    const auto pack = state.FindPack("tr_pp_1");
    EXPECT_EQ(pack->puzzleProgressList.size(), 4u);
    EXPECT_EQ(pack->packProgress, 0.125f);
    EXPECT_EQ(pack->puzzleStartedCount, 2);
    EXPECT_EQ(pack->puzzleCompletedCount, 2);

    // An empty id and a daily pack are ignored silently; only an id that names no pack is an
    // error.
    f.harness.Log().Clear();
    state.LoadPackProgress("");
    state.LoadPackProgress("tr_daily_ds");
    EXPECT_TRUE(f.harness.Log().Texts().empty());
    state.LoadPackProgress("tr_pp_7");
    EXPECT_EQ(Errors(), std::vector<std::string>{"LoadPuzzlePackProgressData: puzzlePack is null: tr_pp_7"});
    // A pack with a puzzle count of 0 must give 0 rather than a division by zero, and so must an
    // unknown pack.
    Packs({Pack("tr_pp_0", 0)});
    EXPECT_EQ(state.PackProgress("tr_pp_0", started, completed), 0.0f);
    EXPECT_EQ(state.PackProgress("tr_pp_7", started, completed), 0.0f);
}

TEST_F(GameStateTest, SettersFillTheIdentifiers) {
    Packs({Pack("tr_pp_1", 4), Daily("tr_daily_dm", "daily_dm", 30)});
    state.SetSelectedPuzzle("tr_pp_1", "tr_pp_1-2");
    EXPECT_EQ(state.selectedPackData, state.FindPack("tr_pp_1"));
    EXPECT_EQ(state.selectedPuzzleId, "tr_pp_1-2");
    state.SetActivePackPuzzle("tr_pp_1", "tr_pp_1-12");
    EXPECT_EQ(state.activePackResourceId, "tr_pp_1");
    EXPECT_EQ(state.activePuzzleShortId, "12");
    EXPECT_EQ(state.activePuzzleResourceId, "tr_pp_1-12");
    // A daily puzzle has two identities: the dated id under which progress is saved, and the
    // resource id that says where its text is. 15 August is day 14 from the start date, so the
    // source puzzle is number 15. For a pack puzzle, as above, the resource id equals the puzzle
    // id.
    state.SetActiveDailyPuzzle(DateTime(2023, 8, 15), 1);
    EXPECT_EQ(state.activePackId, "tr_dp2308");
    EXPECT_EQ(state.activePuzzleId, "tr_dp2308-15_dm");
    EXPECT_EQ(state.activePuzzleShortId, "15_dm");
    EXPECT_EQ(state.activePuzzleResourceId, "tr_daily_dm-15");
    EXPECT_EQ(state.activePackResourceId, "tr_daily_dm");
    // An unknown pack leaves the pack pointer null, but the id is still stored in the save.
    state.SetContinuePuzzle("tr_pp_5", "tr_pp_5-1");
    EXPECT_EQ(state.continuePackData, nullptr);
    EXPECT_EQ(save.GetContinuePuzzlePackId(), "tr_pp_5");
}

class ActivePuzzleTest : public GameStateTest {
protected:
    void SetUp() override {
        const auto shipped = GameState::LoadFromResources();
        // A fatal failure in SetUp keeps the test body from running, so a wrong assets path shows
        // up here and not as a puzzle that fails to load.
        ASSERT_TRUE(shipped->FindPack("tr_pp_1")) << "the shipped assets are not found";
        state.SetPuzzlePackDataArray(shipped->puzzlePackDataArray);
        state.SetActivePackPuzzle("tr_pp_1", "tr_pp_1-1");
    }
};

TEST_F(ActivePuzzleTest, RecordOrDefaults) {
    // With no record saved, the state gets the defaults: flags "0" and three hints of each sort.
    state.LoadActivePuzzle();
    EXPECT_FALSE(state.activePuzzleRawData.empty());
    EXPECT_EQ(state.activePuzzleUserValues, "0");
    EXPECT_EQ(state.activePuzzleRevealWordLeft, 3);
    EXPECT_EQ(state.activePuzzleReveal5LettersLeft, 3);

    // The record's fields, separated by semicolons, are the cell flags, the word hints left, the
    // letter hints left and the progress.
    save.SavePuzzle("tr_pp_1", "tr_pp_1-1", "1f;1;2;0.5");
    save.SavePuzzleProgress("tr_pp_1", "1", 0.5f, true);
    state.LoadActivePuzzle();
    EXPECT_EQ(state.activePuzzleUserValues, "1f");
    EXPECT_EQ(state.activePuzzleRevealWordLeft, 1);
    EXPECT_EQ(state.activePuzzleReveal5LettersLeft, 2);
    // Loading the puzzle also refreshes the pack's progress list from the save.
    const auto pack = state.FindPack("tr_pp_1");
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->puzzleProgressList.at("1"), 0.5f);
}

// The saved progress outranks the record: at 1.0 the flags become "!" and the hints return to 3,
// although the record says "1f" with none left.
TEST_F(ActivePuzzleTest, ACompletedPuzzleLoadsSolved) {
    save.SavePuzzle("tr_pp_1", "tr_pp_1-1", "1f;0;0;0.5");
    save.SavePuzzleProgress("tr_pp_1", "1", 1.0f, true);
    state.LoadActivePuzzle();
    EXPECT_EQ(state.activePuzzleUserValues, "!");
    EXPECT_EQ(state.activePuzzleRevealWordLeft, 3);
    EXPECT_EQ(state.activePuzzleReveal5LettersLeft, 3);
}

// The first puzzle's values, "3f" with 0 and 1 hints, differ from the defaults, so anything left
// over from it would show. Each bad field falls back alone: in "5;x;1;0.5" the word hints become
// 3, while the flags 5 and the letter hint 1 are kept.
TEST_F(ActivePuzzleTest, NothingOfThePreviousPuzzleIsCarriedOver) {
    save.SavePuzzle("tr_pp_1", "tr_pp_1-1", "3f;0;1;0.5");
    state.LoadActivePuzzle();
    ASSERT_EQ(state.activePuzzleUserValues, "3f");

    const struct {
        const char* record;
        const char* line;
        const char* flags;
        int wordHints;
        int letterHints;
    } cases[] = {
        {"3f", "[GameManager] rawPuzzleData is null or empty: tr_pp_1-2", "0", 3, 3},
        {"", "[GameManager] rawPuzzleData is null or empty: tr_pp_1-2", "0", 3, 3},
        {"5;x;1;0.5", "[GameManager] hint counts are not numbers in the record of: tr_pp_1-2", "5", 3, 1},
    };
    for (const auto& c : cases) {
        state.LoadActivePuzzle();  // the first puzzle again, with its own flags and hints
        // Written straight to the store, under the key "uv;" plus the puzzle id, so that the
        // record can have a form SavePuzzle's callers do not produce here.
        Store::FileStore& store = Crossword::SaveLoadManager::FileStore();
        store.SetString("uv;tr_pp_1-2", c.record, save.storeSettings);
        state.SetActivePackPuzzle("tr_pp_1", "tr_pp_1-2");
        f.harness.Log().Clear();
        state.LoadActivePuzzle();
        EXPECT_EQ(Errors(), std::vector<std::string>{c.line}) << c.record;
        EXPECT_EQ(state.activePuzzleUserValues, c.flags) << c.record;
        EXPECT_EQ(state.activePuzzleRevealWordLeft, c.wordHints) << c.record;
        EXPECT_EQ(state.activePuzzleReveal5LettersLeft, c.letterHints) << c.record;
        state.SetActivePackPuzzle("tr_pp_1", "tr_pp_1-1");
    }

    // A puzzle with text is loaded first, so the empty raw data after number 99 shows that the old
    // text was cleared.
    state.LoadActivePuzzle();
    state.SetActivePackPuzzle("tr_pp_1", "tr_pp_1-99");
    state.LoadActivePuzzle();
    EXPECT_TRUE(state.activePuzzleRawData.empty());
    EXPECT_EQ(state.activePuzzleUserValues, "0");
    EXPECT_EQ(state.activePuzzleRevealWordLeft, 3);
}

TEST_F(ActivePuzzleTest, AnEmptyFlagsFieldReadsAsNoProgress) {
    // Such a record was written when a save ran without a built grid; empty flags would stop every later
    // save of the puzzle.
    save.SavePuzzle("tr_pp_1", "tr_pp_1-1", ";2;1;0");
    // Only the flags are replaced, by "0"; the hint counts 2 and 1 of the same record are kept,
    // and the log line is not an error.
    state.LoadActivePuzzle();
    EXPECT_EQ(state.activePuzzleUserValues, "0");
    EXPECT_EQ(state.activePuzzleRevealWordLeft, 2);
    EXPECT_EQ(state.activePuzzleReveal5LettersLeft, 1);
    EXPECT_TRUE(Errors().empty());
    EXPECT_TRUE(f.harness.Log().Contains("[GameManager] empty cell flags in the record of: tr_pp_1-1"));
}

// An id with dots and slashes would otherwise act as a path leading out of the packs folder; it is
// treated as a pack without a text asset.
TEST_F(ActivePuzzleTest, APackIdFromTheSaveMustHaveTheStrictForm) {
    state.SetActivePackPuzzle("../../../tests/fixtures/content/Resources/Packs/tr_pp_9", "x-1");
    state.LoadActivePuzzle();
    EXPECT_TRUE(state.activePuzzleRawData.empty());
    EXPECT_TRUE(f.harness.Log().Contains(
        "[GameManager] text asset is null for pack: ../../../tests/fixtures/content/Resources/Packs/tr_pp_9"));
}

TEST_F(ActivePuzzleTest, ADailyPuzzleComesFromItsSource) {
    state.dailiesStartDate = DateTime(2023, 8, 1);
    // 2 August is day 1, so the text comes from tr_daily_ds-2, while progress and record are
    // looked up under tr_dp2308 and 02_ds.
    state.SetActiveDailyPuzzle(DateTime(2023, 8, 2), 0);
    save.SavePuzzleProgress("tr_dp2308", "02_ds", 0.25f, true);
    save.SavePuzzle("tr_dp2308", "tr_dp2308-02_ds", "7;2;2;0.25");
    state.LoadActivePuzzle();
    EXPECT_EQ(state.activePuzzleResourceId, "tr_daily_ds-2");
    EXPECT_FALSE(state.activePuzzleRawData.empty());
    EXPECT_EQ(state.activePuzzleUserValues, "7");
    EXPECT_EQ(state.activePuzzleRevealWordLeft, 2);
}

}  // namespace
