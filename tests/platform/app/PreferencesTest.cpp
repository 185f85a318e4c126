/*
 * Checks the preference store in memory and on file, and the atomic file writer. Switching from a
 * file to memory and back stands in for a restart. Three kinds of bad input have three outcomes: a
 * damaged file is moved aside, a single bad entry is kept while the others are read, and a file
 * that cannot be read is left as it is while values live in memory.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "platform/app/Files.h"
#include "platform/app/Preferences.h"
#include "platform/log/Log.h"
#include "tests/platform/app/TempFolder.h"

namespace {

using Engine::Preferences;

class PreferencesTest : public ::testing::Test {
protected:
    // The store is static. This runs before the members are destroyed, so it lets go of the file
    // before `tmp` deletes the folder.
    void TearDown() override { Preferences::UseMemory(); }
    TempFolder tmp;
};

TEST_F(PreferencesTest, DefaultsAndTypes) {
    Preferences::UseMemory();
    EXPECT_EQ(Preferences::GetString("theme", "light"), "light");
    EXPECT_EQ(Preferences::GetInt("hideCompleted", 0), 0);
    Preferences::SetString("theme", "dark");
    Preferences::SetInt("hideCompleted", 1);
    Preferences::SetFloat("volume", 0.25f);
    EXPECT_EQ(Preferences::GetString("theme", "light"), "dark");
    EXPECT_EQ(Preferences::GetInt("hideCompleted", 0), 1);
    EXPECT_EQ(Preferences::GetFloat("volume", 1.0f), 0.25f);
    // The key holds a string, so reading it as an int gives the caller's default, 7, and no
    // conversion.
    EXPECT_EQ(Preferences::GetInt("theme", 7), 7);
    Preferences::DeleteKey("theme");
    EXPECT_FALSE(Preferences::HasKey("theme"));
}

TEST_F(PreferencesTest, WrittenThroughAndReadBack) {
    const auto file = tmp.path / "preferences.json";
    Preferences::UseFile(file);
    Preferences::SetString("keyboardLayout", "tr_f");
    Preferences::SetFloat("volume", 0.1f);
    // Drops the values held, so what is found after the next `UseFile` has to come from disk,
    // although `Save` was never called.
    Preferences::UseMemory();
    EXPECT_FALSE(Preferences::HasKey("keyboardLayout"));
    Preferences::UseFile(file);
    EXPECT_EQ(Preferences::GetString("keyboardLayout"), "tr_f");
    // 0.1 has no exact binary form, so plain equality shows that the file keeps enough digits to
    // give the same float back.
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
}

TEST_F(PreferencesTest, DamagedFileIsKeptAside) {
    // Two kinds of damage: text that breaks off, and a million nested arrays, which are well
    // formed but would exhaust the stack of a parser that recurses without a limit.
    const std::string deep = std::string(1000000, '[') + std::string(1000000, ']');
    for (const std::string& text : {std::string("{\"theme\": {\"type\":"), "{\"theme\":" + deep + "}"}) {
        // A new folder for each text, so that the count of files set aside starts at zero.
        TempFolder folder;
        const auto file = folder.Write("preferences.json", text);
        Engine::Log::Capture log;
        Preferences::UseFile(file);
        EXPECT_EQ(Preferences::GetString("theme", "light"), "light");
        EXPECT_TRUE(log.ContainsPart("[Preferences] damaged file"));
        int aside = 0;
        for (const auto& e : std::filesystem::directory_iterator(folder.path))
            if (e.path().filename().string().starts_with("preferences.json.bad-")) ++aside;
        EXPECT_EQ(aside, 1);
        // With the damaged file out of the way, the next set writes a new one under the usual
        // name.
        Preferences::SetString("theme", "dark");
        EXPECT_TRUE(Engine::Files::Exists(file));
    }
}

TEST_F(PreferencesTest, OneBadEntryKeepsTheOthers) {
    // One good entry, one int whose text is no number, and one float stored as a string, which
    // still reads as 0.5.
    const auto file = tmp.Write("preferences.json", R"({"theme": {"type": "string", "value": "dark"},)"
                                                    R"( "hideCompleted": {"type": "int", "value": "yes"},)"
                                                    R"( "volume": {"type": "float", "value": "0.5"}})");
    Engine::Log::Capture log;
    Preferences::UseFile(file);
    EXPECT_EQ(Preferences::GetString("theme", "light"), "dark");
    EXPECT_EQ(Preferences::GetFloat("volume", 1.0f), 0.5f);
    EXPECT_EQ(Preferences::GetInt("hideCompleted", 0), 0);
    EXPECT_TRUE(log.Contains("[Preferences] unreadable value of key \"hideCompleted\" kept as it is"));
    // Setting an unrelated key rewrites the file, and the unreadable entry has to come through
    // with its text unchanged.
    Preferences::SetInt("zoom", 2);
    const std::string written = Engine::Files::ReadText(file).value_or("");
    EXPECT_NE(written.find(R"("value": "yes")"), std::string::npos) << written;
    // One bad entry does not make the file damaged, so nothing may be set aside, and no temporary
    // file may remain.
    for (const auto& e : std::filesystem::directory_iterator(tmp.path))
        EXPECT_EQ(e.path().filename(), "preferences.json");
}

TEST_F(PreferencesTest, AFileThatCannotBeReadIsLeftAlone) {
    // Tests run as root, whom permissions do not stop: a folder in the file's place cannot be read either.
    const auto file = tmp.path / "preferences.json";
    // Writing a child path creates `preferences.json` itself as a folder.
    tmp.Write("preferences.json/inside", "x");
    Engine::Log::Capture log;
    Preferences::UseFile(file);
    EXPECT_TRUE(log.ContainsPart("[Preferences] cannot read " + file.string() + ": Is a directory; left as it is"));
    Preferences::SetString("theme", "dark");
    EXPECT_EQ(Preferences::GetString("theme"), "dark");
    EXPECT_FALSE(Preferences::Save());
    EXPECT_TRUE(std::filesystem::is_directory(file));
    // The one error comes from `UseFile`; the set and the failed save after it log no further
    // errors.
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error).size(), 1U);
}

TEST(FilesTest, AtomicWriteKeepsTheReplacedFileAsBackup) {
    TempFolder tmp;
    const auto file = tmp.path / "userdata.sav";
    const auto backup = tmp.path / "userdata.sav.bak";
    ASSERT_TRUE(Engine::Files::WriteAtomic(file, "one", backup));
    // The first write replaces nothing, so there is no backup yet; the second moves "one" there.
    EXPECT_FALSE(Engine::Files::Exists(backup));
    ASSERT_TRUE(Engine::Files::WriteAtomic(file, "two", backup));
    EXPECT_EQ(Engine::Files::ReadText(file), "two");
    EXPECT_EQ(Engine::Files::ReadText(backup), "one");
    EXPECT_FALSE(Engine::Files::Exists(tmp.path / "userdata.sav.tmp"));
    // The writer does not create a missing parent folder; it returns false.
    EXPECT_FALSE(Engine::Files::WriteAtomic(tmp.path / "missing" / "x", "y"));
}

TEST(FilesTest, WritersOfOneFileNeverShareATemporaryFile) {
    TempFolder tmp;
    const auto file = tmp.path / "userdata.sav";
    const auto backup = tmp.path / "userdata.sav.bak";
    std::atomic<int> failures{0};
    auto writer = [&](char letter) {
        // A long run of one letter makes any mix of the two writers show up as a text that is
        // neither.
        const std::string content(4096, letter);
        for (int i = 0; i < 100; ++i)
            if (!Engine::Files::WriteAtomic(file, content, backup)) ++failures;
    };
    std::thread a(writer, 'a');
    std::thread b(writer, 'b');
    a.join();
    b.join();
    EXPECT_EQ(failures, 0);
    // Which writer comes last is open, so either letter will do, as long as the content is whole.
    for (const auto& path : {file, backup}) {
        const std::string text = Engine::Files::ReadText(path).value_or("");
        EXPECT_TRUE(text == std::string(4096, 'a') || text == std::string(4096, 'b')) << path;
    }
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(tmp.path)) ++files;
    // After 200 writes just the file and its backup remain, so no temporary file was left behind.
    EXPECT_EQ(files, 2);
}

}  // namespace
