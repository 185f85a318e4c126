/*
 * Runs the 1.1 converter over whole saves from the fixtures and compares the resulting store and
 * data folder with what is expected. Each test installs a save, may disturb the folder or the
 * resources, and then calls Convert, which drives UpdateSave directly without OldSaveConverter.
 * The rule running through the tests is that an old file disappears only when all of it was
 * carried over and written; otherwise it stays or is set aside.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/content/GameState.h"
#include "game/content/OldSaveConverter_1_1.h"
#include "game/content/SaveLoadManager.h"
#include "platform/store/FileStore.h"
#include "tests/game/content/OldSaveConverterFixture.h"

namespace {

using namespace Crossword;
using Strings = std::vector<std::string>;

class OldSaveConverter11 : public ::testing::Test {
protected:
    // Runs the converter over the installed save, as the start-up scene does.
    void Convert(bool withReader = true) {
        SaveLoadManager& manager = f.AddManager();
        save = &manager;
        Engine::Object& o = f.harness.World().CreateObject("OldSaveConverter");
        auto& converter = o.AddComponent<OldSaveConverter_1_1>();
        EXPECT_EQ(converter.GetVersion(), "1.1");
        if (withReader) converter.readCellValues = OldSaveFixture::PlayReader();
        converter.UpdateSave(state);
    }

    // The save as it is on disk.
    Store::FileStore& Disk() {
        Store::FileStore& store = SaveLoadManager::FileStore();
        // Dropping the cache and loading the file again makes later reads with the Cache location
        // show what was written, not what was only held in memory.
        store.ClearCache();
        store.CacheFile("userdata");
        return store;
    }

    OldSaveFixture f;
    GameState state;
    SaveLoadManager* save = nullptr;
    const Store::Settings settings{"userdata", Store::Location::Cache};
};

TEST_F(OldSaveConverter11, CarriesTheFirstVersionsPacksAndMonthsOver) {
    f.InstallSave("v1_0");
    Convert();

    Store::FileStore& disk = Disk();
    // Letters M, İ and Ş of "xMİyŞA" match the solution MİŞU: flags 1,1,1,0.
    EXPECT_EQ(disk.GetString("uv;tr_pp_1-1", "", settings), "7;3;3;0.4");
    // The flags are a hexadecimal number with the first cell in the lowest bit, so 1,1,1,0 gives 1
    // + 2 + 4 = 7. The old daily id tr_dp230815_ds is split into month and day, tr_dp2308-15_ds.
    EXPECT_EQ(disk.GetString("uv;tr_dp2308-15_ds", "", settings), "7;3;3;0.4");
    for (const char* gone : {"uv;tr_pp_1-2", "uv;tr_pp_1-3", "uv;tr_pp_1-9", "uv;tr_pp_2-1", "uv;tr_dp230815_ds"})
        EXPECT_FALSE(disk.KeyExists(gone, settings)) << gone;
    // Completed puzzles, such as 2 here, carry over as progress 1 without a "uv" record; only
    // unfinished ones need their cell flags.
    EXPECT_EQ(disk.GetFloatMap("pr;tr_pp_1", {}, settings), (Store::FloatMap{{"1", 0.4f}, {"2", 1.0f}}));
    EXPECT_EQ(disk.GetFloatMap("pr;tr_pp_2", {}, settings), (Store::FloatMap{{"1", 1.0f}}));
    EXPECT_EQ(disk.GetFloatMap("pr;tr_dp2308", {}, settings), (Store::FloatMap{{"15_ds", 0.4f}, {"16_dm", 1.0f}}));
    EXPECT_EQ(disk.GetFloatMap("pr;tr_dp2310", {}, settings), (Store::FloatMap{{"01_db", 1.0f}}));
    // Only the normal packs get an entry in "pp"; the daily months have none.
    EXPECT_EQ(disk.GetFloatMap("pp", {}, settings), (Store::FloatMap{{"tr_pp_1", 0.25f}, {"tr_pp_2", 0.5f}}));

    // Fully converted files and the old state go; files with a puzzle left behind are kept aside.
    EXPECT_EQ(f.DataFiles(),
              (Strings{"tr_dp2308.sav.unconverted", "tr_pp_1.sav.unconverted", "userdata.sav", "userdata.sav.bak"}));
    // The file set aside must be the old one unchanged, so that the puzzles left behind are not
    // lost.
    EXPECT_EQ(f.ReadData("tr_pp_1.sav."),
              Engine::Files::ReadText(OldSaveFixture::FixtureDir() / "v1_0" / "tr_pp_1.sav"));
    EXPECT_EQ(f.harness.Log().Count("puzzle.cells.Count != puzzleData.Length"), 1u);
    // Month 13 and day 40 make no date, so this puzzle cannot be given a new id and stays behind.
    EXPECT_TRUE(f.harness.Log().Contains("[OldSaveConverter_1_1] old daily puzzle id not read: tr_dp231340_ds"));
    // Four writes match the four old pack and month files: the save is stored per file, before
    // that file goes.
    EXPECT_EQ(f.harness.Log().Count("storing cache save"), 4u);
    EXPECT_TRUE(f.harness.Log().Texts(Engine::LogLevel::Error).empty());
}

// A file that cannot be read is set aside as corrupt with its content unchanged, and it leaves no
// progress entry for its pack. The other pack converts fully, so its old file is gone.
TEST_F(OldSaveConverter11, ADamagedOldFileIsKeptAsideAndTheOthersConvert) {
    f.InstallSave("damaged");
    Convert();
    Store::FileStore& disk = Disk();
    EXPECT_EQ(disk.GetFloatMap("pr;tr_pp_2", {}, settings), (Store::FloatMap{{"1", 1.0f}}));
    EXPECT_FALSE(disk.KeyExists("pr;tr_pp_1", settings));
    EXPECT_EQ(f.DataFiles(), (Strings{"tr_pp_1.sav.corrupt", "userdata.sav", "userdata.sav.bak"}));
    EXPECT_EQ(f.ReadData("tr_pp_1.sav."),
              Engine::Files::ReadText(OldSaveFixture::FixtureDir() / "damaged" / "tr_pp_1.sav"));
}

// An old file may go only after the converted save was written. The backup's name is taken by a
// folder, with another folder inside so that it is not empty, and all four old files must
// therefore still be there under their own names.
TEST_F(OldSaveConverter11, OldFilesStayWhenTheSaveCannotBeWritten) {
    f.InstallSave("v1_0");
    // A folder where the save's backup would go makes every write fail.
    std::filesystem::create_directories(f.DataFolder() / "userdata.sav.bak" / "x");
    Convert();
    EXPECT_EQ(f.harness.Log().Count("[OldSaveConverter_1_1] the save was not written; the old file stays: tr_pp_2"),
              1u);
    for (const char* file : {"tr_pp_1.sav", "tr_pp_2.sav", "tr_dp2308.sav", "tr_dp2310.sav"})
        EXPECT_TRUE(std::filesystem::exists(f.DataFolder() / file)) << file;
}

// The cell flags of an unfinished puzzle come from comparing its letters with the solution, which
// needs the reader. Completed puzzles need only their progress, so puzzle 2 moves and puzzle 1
// waits in the file set aside.
TEST_F(OldSaveConverter11, WithoutADescriptionReaderOnlyCompletedPuzzlesMove) {
    f.InstallSave("v1_0");
    Convert(false);
    EXPECT_TRUE(f.harness.Log().Contains(
        "[OldSaveConverter_1_1] no puzzle description reader; unfinished puzzles stay unconverted"));
    EXPECT_FALSE(save->FileStore().KeyExists("uv;tr_pp_1-1", settings));
    EXPECT_EQ(save->LoadPackProgressData("tr_pp_1"), (Store::FloatMap{{"2", 1.0f}}));
    EXPECT_EQ(f.DataFiles(),
              (Strings{"tr_dp2308.sav.unconverted", "tr_pp_1.sav.unconverted", "userdata.sav", "userdata.sav.bak"}));
}

TEST_F(OldSaveConverter11, AMissingPackTextIsLoggedAndItsPuzzlesStay) {
    f.InstallSave("v1_0");
    // Removed after the fixture has written the text and before the conversion looks for it.
    std::filesystem::remove(f.harness.DataDir() / "assets" / "Resources" / "PuzzleData" / "Packs" / "tr" /
                            "tr_pp_1.txt");
    Convert();
    // Three lines for one pack: the missing text is reported again on each attempt, not once per
    // pack. The daily puzzle has its text in another asset and still converts.
    EXPECT_EQ(f.harness.Log().Count("[GameManager] text asset is null for pack: tr_pp_1"), 3u);
    EXPECT_FALSE(save->FileStore().KeyExists("uv;tr_pp_1-1", settings));
    EXPECT_EQ(save->FileStore().GetString("uv;tr_dp2308-15_ds", "", settings), "7;3;3;0.4");
}

}  // namespace
