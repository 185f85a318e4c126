/*
 * Exercises the save manager over a cached file store: defaults, every kind of value, puzzle
 * records, progress maps and the single-instance rule. Values go into the cache of "userdata"
 * first and reach the disk only through SaveCache, so tests that care about the disk either clear
 * the cache and load the file again or open a separate store on the same folder. A manager added
 * while another exists goes away on the next frame, and the first one stays the Instance. Loading
 * a puzzle record takes two hint counts, which are used only when nothing is stored.
 */
#include "game/content/SaveLoadManager.h"

#include <fstream>

#include <gtest/gtest.h>

#include "game/content/GameState.h"
#include "platform/app/Files.h"
#include "platform/store/FileStore.h"
#include "tests/game/content/ContentFixture.h"

namespace {

using Crossword::SaveLoadManager;

// The two ways to ask where to continue differ on purpose here: the single getters fall back to
// the first puzzle, while GetContinueButtonData gives empty strings. The version falls back to
// that of the application.
TEST(SaveLoadManager, FreshInstallationDefaults) {
    ContentFixture f;
    Engine::Application::SetVersion("1.2.1");
    SaveLoadManager& save = f.AddManager();
    EXPECT_EQ(SaveLoadManager::Instance(), &save);
    EXPECT_EQ(save.storeSettings.fileName, "userdata");
    EXPECT_EQ(save.storeSettings.location, Store::Location::Cache);
    EXPECT_EQ(save.LoadPuzzleData("tr_pp_1-1", 3, 3), "0;3;3");
    EXPECT_EQ(save.LoadPuzzleProgress("tr_pp_1", "1"), 0.0f);
    EXPECT_EQ(save.GetContinuePuzzleId(), "tr_pp_1-1");
    EXPECT_EQ(save.GetContinuePuzzlePackId(), "tr_pp_1");
    // Starting with other values proves that the call overwrites both arguments even when nothing
    // is saved.
    std::string pack = "x", puzzle = "y";
    save.GetContinueButtonData(pack, puzzle);
    EXPECT_EQ(pack, "");
    EXPECT_EQ(puzzle, "");
    EXPECT_EQ(save.GetTotalPuzzleSolved(), 0);
    EXPECT_EQ(save.GetRateResetIndex(), 0);
    EXPECT_EQ(save.GetTotalSolvedWhenLastRateDisplayed(), 0);
    EXPECT_FALSE(save.GetHasSaidYesToRateQuestion());
    EXPECT_TRUE(save.GetPlayedDates().empty());
    EXPECT_EQ(save.GetZoomTutorialDisplayedCount(), 0);
    EXPECT_EQ(save.LoadFileVersion(), "1.2.1");
    EXPECT_EQ(save.GetKeyboardLayout(), "tr_q_compact");
    EXPECT_TRUE(save.LoadPackProgressData("tr_pp_1").empty());
    // Reading defaults must not create a save file.
    EXPECT_FALSE(Engine::Files::Exists(f.SaveFile()));
}

TEST(SaveLoadManager, EveryKeyReadsBackAfterARestart) {
    ContentFixture f;
    const std::vector<Engine::DateTime> dates{Engine::DateTime(2024, 1, 4), Engine::DateTime(2024, 1, 5)};
    {
        SaveLoadManager& save = f.AddManager();
        save.SaveContinueButtonData("tr_pp_2", "tr_pp_2-4");
        save.SaveTotalPuzzleSolved(12);
        save.SaveRateResetIndex(2);
        save.SaveTotalSolvedWhenLastRateDisplayed(10);
        save.SaveHasSaidYesToRateQuestion(true);
        save.SavePlayedDates(dates);
        save.SaveZoomTutorialDisplayedCount(1);
        save.SaveFileVersion("1.2.1");
        save.SaveKeyboardLayout("tr_f");
        save.SavePackProgress("tr_pp_1", 0.25f);
        save.SavePuzzle("tr_pp_2", "tr_pp_2-4", "3f,1;2;1;0.5");
        save.SaveCache();
        EXPECT_TRUE(f.harness.Log().Contains("storing cache save"));
    }
    // Drops the values in memory so that what follows has to come from disk.
    SaveLoadManager::FileStore().ClearCache();
    // The second manager is removed during the next frame, so afterwards only its address is
    // compared and it is not used.
    SaveLoadManager& again = f.AddManager("Again");
    f.harness.Frame();
    SaveLoadManager* save = SaveLoadManager::Instance();
    ASSERT_TRUE(save);
    EXPECT_NE(save, &again);
    Store::FileStore& store = SaveLoadManager::FileStore();
    store.ClearCache();
    // Loading the file explicitly after another clear makes the reads below independent of what
    // the duplicate did to the cache.
    store.CacheFile("userdata");
    EXPECT_EQ(save->GetContinuePuzzlePackId(), "tr_pp_2");
    EXPECT_EQ(save->GetContinuePuzzleId(), "tr_pp_2-4");
    EXPECT_EQ(save->GetTotalPuzzleSolved(), 12);
    EXPECT_EQ(save->GetRateResetIndex(), 2);
    EXPECT_EQ(save->GetTotalSolvedWhenLastRateDisplayed(), 10);
    EXPECT_TRUE(save->GetHasSaidYesToRateQuestion());
    EXPECT_EQ(save->GetPlayedDates(), dates);
    EXPECT_EQ(save->GetZoomTutorialDisplayedCount(), 1);
    EXPECT_EQ(save->LoadFileVersion(), "1.2.1");
    EXPECT_EQ(save->GetKeyboardLayout(), "tr_f");
    EXPECT_EQ(store.GetFloatMap("pp", {}, save->storeSettings).at("tr_pp_1"), 0.25f);
    EXPECT_EQ(save->LoadPuzzleData("tr_pp_2-4", 3, 3), "3f,1;2;1;0.5");
}

// A record with progress 1 or more counts as finished and is deleted: "1,0" reads as 1.0 and goes,
// "0,5" reads as 0.5 and stays. Progress that is not a number is logged but the record is kept as
// given.
TEST(SaveLoadManager, PuzzleRecords) {
    ContentFixture f;
    SaveLoadManager& save = f.AddManager();
    const struct {
        const char* record;
        bool kept;
        const char* line;
    } cases[] = {
        {"0;3;3;1", false, nullptr},
        {"ff;3;3;0.999", true, nullptr},
        {"ff;3;3;0,5", true, nullptr},
        {"ff;3;3;1,0", false, nullptr},
        {"ff;3;3;abc", true, "Wrong puzzle progress: abc"},
        {"ff;3;3;", true, "Wrong puzzle progress: "},
    };
    for (const auto& c : cases) {
        // The seed separates deletion from a save that was ignored: after deletion the default
        // "0;3;3" is read, after an ignored save the seed would still be there.
        save.SavePuzzle("tr_pp_1", "tr_pp_1-1", "seed;1;1;0");
        f.harness.Log().Clear();
        save.SavePuzzle("tr_pp_1", "tr_pp_1-1", c.record);
        EXPECT_EQ(save.LoadPuzzleData("tr_pp_1-1", 3, 3), c.kept ? c.record : "0;3;3") << c.record;
        if (c.line) {
            EXPECT_TRUE(f.harness.Log().Contains(c.line)) << c.record;
        }
    }
    save.SavePuzzle("tr_pp_1", "tr_pp_1-2", "ab;1;1;0.1");
    f.harness.Log().Clear();
    // With only three fields the record is refused and the earlier one stays, so the text of an
    // unplayed puzzle cannot be used to reset it.
    save.SavePuzzle("tr_pp_1", "tr_pp_1-2", "0;3;3");
    EXPECT_TRUE(f.harness.Log().Contains("Wrong data format: 0;3;3"));
    EXPECT_EQ(save.LoadPuzzleData("tr_pp_1-2", 3, 3), "ab;1;1;0.1");
}

TEST(SaveLoadManager, ProgressMaps) {
    ContentFixture f;
    SaveLoadManager& save = f.AddManager();
    // The last argument true means progress may only rise: 0.5 after 0.8 leaves 0.8. With false
    // the value is written as it is, so 0.5 replaces 0.8, and a later 0.9 with true is higher and
    // goes in.
    save.SavePuzzleProgress("tr_pp_1", "1", 0.8f, true);
    save.SavePuzzleProgress("tr_pp_1", "1", 0.5f, true);
    EXPECT_EQ(save.LoadPuzzleProgress("tr_pp_1", "1"), 0.8f);
    save.SavePuzzleProgress("tr_pp_1", "1", 0.5f, false);
    EXPECT_EQ(save.LoadPuzzleProgress("tr_pp_1", "1"), 0.5f);
    save.SavePuzzleProgress("tr_pp_1", "1", 0.9f, true);
    EXPECT_EQ(save.LoadPuzzleProgressData("tr_pp_1", "1"), 0.9f);

    // The daily pack id is built from the two-digit year and month, so 15 August 2023 belongs to
    // tr_dp2308 and the day appears only in the puzzle id.
    save.SavePuzzleProgress(Crossword::GameState::DailyPackId(Engine::DateTime(2023, 8, 15)), "15_ds", 1.0f, true);
    EXPECT_EQ(save.LoadPackProgressData("tr_dp2308"), (Store::FloatMap{{"15_ds", 1.0f}}));

    // Clean-up deletes the records of puzzles whose value in the progress map is practically
    // complete: 0.999 is enough, 0.99 is not. The 0.5 inside the records plays no part. SavePuzzle
    // is stricter and keeps a record at 0.999.
    save.SavePuzzleProgress("tr_pp_3", "2", 0.999f, true);
    save.SavePuzzleProgress("tr_pp_3", "3", 0.99f, true);
    save.SavePuzzle("tr_pp_3", "tr_pp_3-2", "1;3;3;0.5");
    save.SavePuzzle("tr_pp_3", "tr_pp_3-3", "1;3;3;0.5");
    save.CleanUpPackPuzzleProgress("tr_pp_3");
    EXPECT_EQ(save.LoadPuzzleData("tr_pp_3-2", 3, 3), "0;3;3");
    EXPECT_EQ(save.LoadPuzzleData("tr_pp_3-3", 3, 3), "1;3;3;0.5");

    // All packs share one map under "pp", so saving one pack must replace its own entry and leave
    // the others alone.
    save.SavePackProgress("tr_pp_1", 0.25f);
    save.SavePackProgress("tr_pp_2", 0.5f);
    save.SavePackProgress("tr_pp_1", 0.75f);
    EXPECT_EQ(SaveLoadManager::FileStore().GetFloatMap("pp", {}, save.storeSettings),
              (Store::FloatMap{{"tr_pp_1", 0.75f}, {"tr_pp_2", 0.5f}}));
}

TEST(SaveLoadManager, DiskChangesOnlyOnSaveCacheAndADuplicateKeepsUnsavedValues) {
    ContentFixture f;
    SaveLoadManager& save = f.AddManager();
    save.SaveTotalPuzzleSolved(1);
    save.SaveCache();
    save.SaveTotalPuzzleSolved(2);
    // A separate store reading straight from the file sees what is on disk, 1, while the manager's
    // cache already holds 2.
    EXPECT_EQ(Store::FileStore(f.harness.DataDir() / "data").GetInt("totalPuzzleSolved", 0, Store::Settings("userdata", Store::Location::File)), 1);

    // A second manager (the next scene's copy) is enabled before its destruction takes effect.
    f.AddManager("Duplicate");
    // If enabling the duplicate reloaded the file into the shared cache, the unsaved 2 would fall
    // back to 1 here.
    EXPECT_EQ(save.GetTotalPuzzleSolved(), 2);
    f.harness.Frame();
    EXPECT_EQ(SaveLoadManager::Instance(), &save);
    EXPECT_EQ(save.GetTotalPuzzleSolved(), 2);
    save.SaveCache();
    EXPECT_EQ(Store::FileStore(f.harness.DataDir() / "data").GetInt("totalPuzzleSolved", 0, Store::Settings("userdata", Store::Location::File)), 2);
}

TEST(SaveLoadManager, AValueOfAnotherTypeReadsAsTheDefault) {
    ContentFixture f;
    std::filesystem::create_directories(f.SaveFile().parent_path());
    // Each stored value carries its type beside it. The number 7 stored as a string is not
    // converted, and an int in place of a progress map reads as an empty map. The temporary stream
    // closes at the end of the statement, so the file is complete before the manager is added.
    std::ofstream(f.SaveFile()) << R"({"totalPuzzleSolved":{"type":"string","value":"7"},"pr;tr_pp_1":{"type":"int","value":1}})";
    SaveLoadManager& save = f.AddManager();
    EXPECT_EQ(save.GetTotalPuzzleSolved(), 0);
    EXPECT_TRUE(save.LoadPackProgressData("tr_pp_1").empty());
    EXPECT_TRUE(f.harness.Log().ContainsPart("[Store] key \"totalPuzzleSolved\" in userdata holds a string"));
}

}  // namespace
