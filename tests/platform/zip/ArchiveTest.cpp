/*
 * Writes small zip files with libzip and checks how the archive reader lists, reads and extracts
 * them, and what it turns away. Each test that needs files on disk works in its own temporary
 * folder, which is removed with the test. Entries with names that would lead out of the target
 * folder are dropped when the archive is opened, so reading and extracting don't see them.
 */
#include "platform/zip/Archive.h"

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>
#include <zip.h>

#include "platform/log/Log.h"

namespace {

namespace fs = std::filesystem;

struct TempFolder {
    fs::path path;
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "bulmaca-zip-XXXXXX").string();
        // mkdtemp writes the generated name over the X characters, so it needs a writable buffer
        // and not a literal.
        path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code overload reports a failed removal without throwing, which matters inside
        // a destructor.
        fs::remove_all(path, ec);
    }
};

// Builds an archive with libzip's writer; names are stored as given, unsafe ones included.
fs::path MakeArchive(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& entries) {
    int error = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const auto& [name, content] : entries) {
        // Names must not be empty, as back() needs a character. A trailing slash makes a folder
        // entry, and its content is ignored.
        if (name.back() == '/') {
            zip_dir_add(z, name.c_str(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        // The last argument of zip_source_buffer hands the buffer to libzip, which releases it
        // with free, so it must come from malloc. The extra byte keeps the request above zero for
        // empty content.
        char* copy = static_cast<char*>(std::malloc(content.size() + 1));
        std::copy(content.begin(), content.end(), copy);
        zip_source_t* src = zip_source_buffer(z, copy, content.size(), 1);
        zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    }
    zip_close(z);
    return file;
}

TEST(ZipArchive, ListsReadsAndExtracts) {
    TempFolder tmp;
    const fs::path file = MakeArchive(tmp.path / "m01.zip", {{"packs/", ""}, {"packs/a.json", "{\"a\":1}"}, {"b.txt", "bé"}});
    auto archive = Zip::Archive::OpenFile(file);
    ASSERT_TRUE(archive);
    ASSERT_EQ(archive->Entries().size(), 3u);
    EXPECT_EQ(archive->Entries()[0].name, "packs/");
    EXPECT_FALSE(archive->Entries()[0].isFile);
    EXPECT_TRUE(archive->Entries()[1].isFile);
    const auto b = archive->Read("b.txt");
    ASSERT_TRUE(b);
    EXPECT_EQ(std::string(b->begin(), b->end()), "bé");
    EXPECT_FALSE(archive->Read("absent"));

    ASSERT_TRUE(archive->ExtractAll(tmp.path / "PuzzlePacks"));
    std::ifstream in(tmp.path / "PuzzlePacks" / "packs" / "a.json");
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "{\"a\":1}");
}

TEST(ZipArchive, EntriesThatWouldLeaveTheFolderAreRefused) {
    TempFolder tmp;
    Engine::Log::Capture log;
    const fs::path file = MakeArchive(tmp.path / "evil.zip", {{"../escape.txt", "x"}, {"/abs.txt", "x"}, {"a/../../b.txt", "x"}, {"ok.txt", "fine"}});
    auto archive = Zip::Archive::OpenFile(file);
    ASSERT_TRUE(archive);
    // Three of the four entries are refused, and the good one still extracts. Joined to "out",
    // a/../../b.txt would end up as b.txt beside that folder, which is why the checks below look
    // there.
    ASSERT_EQ(archive->Entries().size(), 1u);
    EXPECT_EQ(archive->Entries()[0].name, "ok.txt");
    EXPECT_TRUE(log.Contains("[Zip] entry refused: ../escape.txt"));
    EXPECT_FALSE(archive->Read("../escape.txt"));
    ASSERT_TRUE(archive->ExtractAll(tmp.path / "out"));
    EXPECT_FALSE(fs::exists(tmp.path / "escape.txt"));
    EXPECT_FALSE(fs::exists(tmp.path / "b.txt"));
    EXPECT_TRUE(fs::exists(tmp.path / "out" / "ok.txt"));
}

TEST(ZipArchive, SafeNames) {
    // Only a path part that is exactly ".." is refused; "..b" and "..." are ordinary names.
    for (const char* ok : {"a.txt", "a/b/c.json", "a/..b", "..."}) EXPECT_TRUE(Zip::Archive::IsSafeEntryName(ok)) << ok;
    for (const char* bad : {"", "/a", "..", "../a", "a/..", "a/../b", "a\\b", "C:x"})
        EXPECT_FALSE(Zip::Archive::IsSafeEntryName(bad)) << bad;
    // The explicit length keeps the embedded NUL in the view; without it the name would end there
    // and pass as "a".
    EXPECT_FALSE(Zip::Archive::IsSafeEntryName(std::string_view("a\0b", 3)));
}

TEST(ZipArchive, DamagedBytesAreNotAnArchive) {
    Engine::Log::Capture log;
    // The bytes begin like a zip entry but stop before any central directory, so there is nothing
    // to list.
    EXPECT_FALSE(Zip::Archive::OpenMemory({'P', 'K', 3, 4, 0, 0}));
    EXPECT_FALSE(Zip::Archive::OpenMemory({}));
    EXPECT_FALSE(Zip::Archive::OpenFile("/nonexistent/m01.zip"));
    EXPECT_TRUE(log.Contains("[Zip] not a readable archive"));
}

}  // namespace
