/*
 * Checks the key and value store, from its cache down to the files on disk. With Location::Cache a
 * change stays in memory until StoreCachedFile writes the file, while Location::File writes at
 * once. A save keeps the version before it as a .bak file, which takes over when the main file is
 * damaged or missing. Many tests open a second FileStore on the same folder, since it shares no
 * cache with the first and so shows what is really on disk.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/app/Files.h"
#include "platform/log/Log.h"
#include "platform/store/FileStore.h"
#include "tests/platform/app/TempFolder.h"

namespace {

using Engine::DateTime;
using Store::FileStore;
using Store::Location;
using Store::Settings;

// Gives each test its own folder with a store on it, and two settings that name the same file but
// differ in location. The folder is declared before the store because the store is built from its
// path.
class FileStoreTest : public ::testing::Test {
protected:
    TempFolder tmp;
    FileStore store{tmp.path};
    Settings cache{"userdata", Location::Cache};
    Settings file{"userdata", Location::File};

    int FilesStartingWith(std::string_view prefix) const {
        int n = 0;
        // Looks only at the folder itself, not below it, and counts folders as well as files.
        for (const auto& e : std::filesystem::directory_iterator(tmp.path))
            if (e.path().filename().string().starts_with(prefix)) ++n;
        return n;
    }
};

TEST_F(FileStoreTest, EveryTypeRoundTripsThroughTheDisk) {
    const DateTime played = *DateTime::FromParts(2024, 3, 31, 2, 30, 0, 1234567);
    store.SetString("continuePuzzleId", "tr_pp_1-7 çğıöşü İ", cache);
    // The smallest 32-bit integer is written as a subtraction because 2147483648 does not fit an
    // int before the minus is applied.
    store.SetInt("totalPuzzleSolved", -2147483647 - 1, cache);
    store.SetBool("hasSaidYesToRateQuestion", true, cache);
    store.SetFloat("f", 0.1f, cache);
    store.SetFloatMap("pr;tr_pp_1", {{"1", 1.0f}, {"2", 0.333333343f}, {"10", 0.999f}}, cache);
    store.SetDateTimes("playedDates", {played, DateTime(2024, 4, 1)}, cache);
    ASSERT_TRUE(store.StoreCachedFile("userdata"));

    FileStore fresh(tmp.path);
    EXPECT_EQ(fresh.GetString("continuePuzzleId", "", cache), "tr_pp_1-7 çğıöşü İ");
    EXPECT_EQ(fresh.GetInt("totalPuzzleSolved", 0, cache), -2147483647 - 1);
    EXPECT_TRUE(fresh.GetBool("hasSaidYesToRateQuestion", false, cache));
    // Floats are compared exactly, without a tolerance: the text on disk has to give back the same
    // value.
    EXPECT_EQ(fresh.GetFloat("f", 0, cache), 0.1f);
    const Store::FloatMap map = fresh.GetFloatMap("pr;tr_pp_1", {}, cache);
    EXPECT_EQ(map.at("2"), 0.333333343f);
    EXPECT_EQ(map.at("10"), 0.999f);
    EXPECT_EQ(fresh.GetDateTimes("playedDates", {}, cache), (std::vector<DateTime>{played, DateTime(2024, 4, 1)}));
    EXPECT_TRUE(fresh.KeyExists("f", file));
    EXPECT_FALSE(fresh.KeyExists("g", file));
}

TEST_F(FileStoreTest, AbsentKeysGiveTheDefaultAndWriteNothing) {
    EXPECT_EQ(store.GetString("continuePackId", "tr_pp_1", cache), "tr_pp_1");
    EXPECT_EQ(store.GetInt("rateResetIndex", 0, cache), 0);
    EXPECT_TRUE(store.GetFloatMap("pp", {}, cache).empty());
    EXPECT_EQ(store.GetString("continuePackId", "x", file), "x");
    // Reading an absent key must not create a file, in either location.
    EXPECT_FALSE(store.FileExists("userdata"));
}

TEST_F(FileStoreTest, AnotherTypeGivesTheDefaultWithAWarning) {
    store.SetString("totalPuzzleSolved", "12", cache);
    Engine::Log::Capture log;
    // Types are not converted: the stored text "12" does not turn into the number 12, and the
    // caller's default is returned.
    EXPECT_EQ(store.GetInt("totalPuzzleSolved", 5, cache), 5);
    EXPECT_TRUE(
        log.Contains("[Store] key \"totalPuzzleSolved\" in userdata holds a string, not a int; using the default"));
}

TEST_F(FileStoreTest, FloatsReadWithACommaAndNumbers) {
    // The file is written by hand before the store first touches it, as the store itself need not
    // produce these forms: a comma for the decimal point, and a bare JSON number in place of text.
    tmp.Write("userdata.sav", R"({"a":{"type":"float","value":"0,75"},"b":{"type":"float","value":0.5},)"
                              R"("m":{"type":"floatMap","value":{"1":"1,0"}}})");
    EXPECT_EQ(store.GetFloat("a", 0, cache), 0.75f);
    EXPECT_EQ(store.GetFloat("b", 0, cache), 0.5f);
    EXPECT_EQ(store.GetFloatMap("m", {}, cache).at("1"), 1.0f);
}

TEST_F(FileStoreTest, TheDiskChangesOnlyWhenTheCacheIsStored) {
    store.SetInt("totalPuzzleSolved", 1, cache);
    ASSERT_TRUE(store.StoreCachedFile("userdata"));
    store.SetInt("totalPuzzleSolved", 2, cache);
    // The temporary store reads the disk, which still has 1 while the cache already holds 2.
    EXPECT_EQ(FileStore(tmp.path).GetInt("totalPuzzleSolved", 0, file), 1);
    // Caching again, as a duplicate manager does when it is enabled, keeps the unsaved value.
    EXPECT_TRUE(store.CacheFile("userdata"));
    EXPECT_EQ(store.GetInt("totalPuzzleSolved", 0, cache), 2);
    ASSERT_TRUE(store.StoreCachedFile("userdata"));
    EXPECT_EQ(FileStore(tmp.path).GetInt("totalPuzzleSolved", 0, file), 2);
    EXPECT_EQ(Engine::Files::Exists(tmp.path / "userdata.sav.bak"), true);
}

TEST_F(FileStoreTest, FileLocationWritesAtOnce) {
    store.SetString("fileVersion", "1.2.1", file);
    EXPECT_EQ(FileStore(tmp.path).GetString("fileVersion", "", file), "1.2.1");
    // Deleting with the file location reaches the disk at once as well, with no call to
    // StoreCachedFile.
    store.DeleteKey("fileVersion", file);
    EXPECT_FALSE(FileStore(tmp.path).KeyExists("fileVersion", file));
}

TEST_F(FileStoreTest, DamagedFileIsSetAsideAndTheBackupTakesOver) {
    store.SetInt("totalPuzzleSolved", 1, cache);
    store.StoreCachedFile("userdata");
    store.SetInt("totalPuzzleSolved", 2, cache);
    store.StoreCachedFile("userdata");
    // After two saves the main file held 2 and the backup 1. Cutting the main file short leaves
    // only the backup, so the value comes back as 1 and the newest save is lost.
    tmp.Write("userdata.sav", "{\"totalPuzzleSolved\":{\"type\":\"int\",");

    Engine::Log::Capture log;
    FileStore fresh(tmp.path);
    EXPECT_EQ(fresh.GetInt("totalPuzzleSolved", 0, cache), 1);
    EXPECT_TRUE(log.ContainsPart("[Store] save file userdata.sav does not parse; kept aside as userdata.sav.corrupt-"));
    EXPECT_TRUE(log.Contains("[Store] userdata.sav restored from its backup"));
    // The damaged text is kept under a new name, and just once.
    EXPECT_EQ(FilesStartingWith("userdata.sav.corrupt-"), 1);
    // The restored values are on disk at once.
    EXPECT_EQ(FileStore(tmp.path).GetInt("totalPuzzleSolved", 0, file), 1);
}

TEST_F(FileStoreTest, ARestoreFromTheBackupOutlivesARunThatEndsWithoutSaving) {
    const struct {
        const char* name;
        std::optional<std::string> mainFile;  // none: the main file is missing
    } cases[] = {{"damaged main file", "{\"totalPuzzleSolved\""}, {"missing main file", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        {
            FileStore first(folder.path);
            first.SetInt("totalPuzzleSolved", 40, cache);
            // The first save has no earlier version to keep, so a second one is needed to get 40
            // into the backup too.
            first.StoreCachedFile("userdata");
            first.StoreCachedFile("userdata");
        }
        if (c.mainFile) {
            folder.Write("userdata.sav", *c.mainFile);
        } else {
            std::filesystem::remove(folder.path / "userdata.sav");
        }
        {
            FileStore restoring(folder.path);
            // This store only reads. The restore itself must have put a usable file on disk, or
            // the next store would depend on the backup alone.
            EXPECT_EQ(restoring.GetInt("totalPuzzleSolved", 0, cache), 40);
        }  // ends without saving
        FileStore next(folder.path);
        EXPECT_EQ(next.GetInt("totalPuzzleSolved", 0, cache), 40);
        next.SetBool("hasSaidYesToRateQuestion", true, cache);
        // Two more saves push the restored file through the backup. With the main file then
        // removed, reading 40 proves that the backup now holds good values and not the damaged
        // text from before.
        ASSERT_TRUE(next.StoreCachedFile("userdata"));
        ASSERT_TRUE(next.StoreCachedFile("userdata"));
        std::filesystem::remove(folder.path / "userdata.sav");
        EXPECT_EQ(FileStore(folder.path).GetInt("totalPuzzleSolved", 0, cache), 40);
    }
}

TEST_F(FileStoreTest, ValuesNestedTooDeepAreADamagedFile) {
    store.SetInt("totalPuzzleSolved", 40, cache);
    store.StoreCachedFile("userdata");
    store.StoreCachedFile("userdata");
    constexpr std::size_t depth = 1000000;
    // The brackets match, so a parser without a depth limit would accept the text or run out of
    // stack. It has to be treated like any other file that does not parse.
    tmp.Write("userdata.sav",
              R"({"n":{"type":"int","value":)" + std::string(depth, '[') + std::string(depth, ']') + "}}");

    Engine::Log::Capture log;
    FileStore fresh(tmp.path);
    EXPECT_EQ(fresh.GetInt("totalPuzzleSolved", 0, cache), 40);
    EXPECT_TRUE(log.ContainsPart("[Store] save file userdata.sav does not parse; kept aside as userdata.sav.corrupt-"));
    EXPECT_EQ(FilesStartingWith("userdata.sav.corrupt-"), 1);
    // Once the damaged file has been set aside, saving works again, unlike the case of a file that
    // cannot be read.
    EXPECT_TRUE(fresh.StoreCachedFile("userdata"));
}

TEST_F(FileStoreTest, AFileThatCannotBeReadIsLeftAloneAndNotOverwritten) {
    store.SetInt("totalPuzzleSolved", 40, cache);
    store.StoreCachedFile("userdata");
    store.StoreCachedFile("userdata");
    // Tests run as root, whom permissions do not stop: a folder in the file's place cannot be read either.
    std::filesystem::remove(tmp.path / "userdata.sav");
    // Writing a file inside puts a folder where the save file belongs.
    tmp.Write("userdata.sav/inside", "x");

    Engine::Log::Capture log;
    FileStore fresh(tmp.path);
    // Being unable to read is not damage: nothing is set aside, and the backup with its 40 is not
    // used either, so the default comes back.
    EXPECT_EQ(fresh.GetInt("totalPuzzleSolved", 0, cache), 0);
    EXPECT_TRUE(log.Contains("[Store] cannot read userdata.sav: Is a directory; left as it is"));
    EXPECT_EQ(FilesStartingWith("userdata.sav.corrupt-"), 0);
    fresh.SetInt("totalPuzzleSolved", 1, cache);
    // Saving now would replace a file whose content is unknown, so it is refused on every attempt
    // in this run, while the reason is logged only once.
    EXPECT_FALSE(fresh.StoreCachedFile("userdata"));
    EXPECT_FALSE(fresh.StoreCachedFile("userdata"));
    EXPECT_EQ(
        log.Count("[Store] userdata.sav could not be read; it is not written in this run, so that it is not lost"), 1U);
    EXPECT_TRUE(std::filesystem::is_directory(tmp.path / "userdata.sav"));
    std::filesystem::remove_all(tmp.path / "userdata.sav");
    // With the folder out of the way, the main file is simply missing, and a new store takes the
    // 40 from the backup that was left untouched.
    EXPECT_EQ(FileStore(tmp.path).GetInt("totalPuzzleSolved", 0, cache), 40);
}

TEST_F(FileStoreTest, DamagedFileWithoutBackupStartsEmpty) {
    tmp.Write("userdata.sav", "not json");
    tmp.Write("userdata.sav.bak", "[1,2");
    Engine::Log::Capture log;
    EXPECT_EQ(store.GetInt("totalPuzzleSolved", 0, cache), 0);
    EXPECT_TRUE(log.Contains("[Store] backup of userdata.sav does not parse either; starting empty"));
    store.SetInt("totalPuzzleSolved", 3, cache);
    ASSERT_TRUE(store.StoreCachedFile("userdata"));
    // Starting empty does not block saving. The damaged main file is still set aside, and that is
    // the only file with this prefix.
    EXPECT_EQ(FilesStartingWith("userdata.sav.corrupt-"), 1);
    EXPECT_EQ(FileStore(tmp.path).GetInt("totalPuzzleSolved", 0, file), 3);
}

TEST_F(FileStoreTest, UnreadableValuesAreKeptAsTheyAre) {
    tmp.Write("userdata.sav", R"({"future":{"type":"quaternion","value":[1,2,3,4]},"n":{"type":"int","value":1}})");
    Engine::Log::Capture log;
    // An unknown type behaves like an absent key for readers, who get their default.
    EXPECT_EQ(store.GetInt("future", 9, cache), 9);
    EXPECT_TRUE(log.Contains("[Store] unreadable value of key \"future\" in userdata.sav kept as it is"));
    store.SetInt("n", 2, cache);
    store.StoreCachedFile("userdata");
    const std::string text = *Engine::Files::ReadText(tmp.path / "userdata.sav");
    // Saving another key rewrites the file, and the entry the store could not read must come
    // through unchanged rather than being dropped.
    EXPECT_NE(text.find(R"("future":{"type":"quaternion","value":[1,2,3,4]})"), std::string::npos);
}

TEST_F(FileStoreTest, FileNamesFromDataAreChecked) {
    Engine::Log::Capture log;
    // Names come from data and become paths, so separators, an empty name, a leading dot and
    // control characters are refused. Dots and hyphens further in are fine, as the last check
    // shows.
    for (std::string_view bad : {"../userdata", "a/b", "", ".hidden", "tr_pp_1\n"}) {
        EXPECT_FALSE(FileStore::IsValidFileName(bad)) << bad;
        EXPECT_FALSE(store.CacheFile(bad));
    }
    store.SetInt("x", 1, Settings("../escape", Location::File));
    // With the file location the value would be written at once, so a name that got through would
    // show up one folder higher.
    EXPECT_FALSE(std::filesystem::exists(tmp.path.parent_path() / "escape.sav"));
    EXPECT_TRUE(log.Contains("[Store] file name refused: ../escape"));
    EXPECT_TRUE(FileStore::IsValidFileName("tr_pp_1-1.old"));
}

TEST_F(FileStoreTest, DeletingAFileForgetsItEverywhere) {
    store.SetInt("a", 1, cache);
    store.StoreCachedFile("userdata");
    // Saved twice so that there is a backup to delete; otherwise the check for it would prove
    // nothing.
    store.StoreCachedFile("userdata");
    store.DeleteFile("userdata");
    EXPECT_FALSE(store.FileExists("userdata"));
    EXPECT_FALSE(Engine::Files::Exists(tmp.path / "userdata.sav.bak"));
    EXPECT_FALSE(store.IsCached("userdata"));
    EXPECT_EQ(store.GetInt("a", 0, cache), 0);
}

TEST_F(FileStoreTest, TextThatIsNotUtf8DoesNotBreakSaving) {
    store.SetString("bad\xFF", "\xC3(", cache);
    EXPECT_TRUE(store.StoreCachedFile("userdata"));
    // The byte FF cannot occur in UTF-8 and is written as the replacement character U+FFFD, bytes
    // EF BF BD. The key therefore has another name once it is read back from disk.
    EXPECT_TRUE(FileStore(tmp.path).KeyExists("bad\xEF\xBF\xBD", file));
}

}  // namespace
