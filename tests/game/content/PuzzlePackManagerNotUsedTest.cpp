/*
 * Builds real zip archives, enciphers them as the loader expects and lets a
 * PuzzlePackManagerNotUsed component unpack them in a running world. The path is MakeZip, then
 * Encipher with a password, then WriteArchive into the read-only folder as m01.zip, then Run,
 * after which the tests look at the PuzzlePacks folder and the log. The loader reports failures
 * only through log lines, so each stage that can fail is recognised by its text. The archive has
 * to be in place before Run, since the component does its work within that one frame.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/content/PuzzlePackManagerNotUsed.h"
#include "platform/app/Files.h"
#include "platform/crypto/AesCbc.h"
#include "tests/game/content/ContentFixture.h"

namespace {

namespace fs = std::filesystem;
using Crossword::PuzzlePackManagerNotUsed;
using Bytes = std::vector<std::uint8_t>;

// A zip archive made with libzip's writer; names ending in "/" are folders, others are stored as given.
Bytes MakeZip(const fs::path& scratch, const std::vector<std::pair<std::string, std::string>>& entries) {
    int error = 0;
    zip_t* z = zip_open(scratch.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const auto& [name, content] : entries) {
        if (name.back() == '/') {
            zip_dir_add(z, name.c_str(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        // The last argument of zip_source_buffer, 1, hands the buffer to libzip, which releases it
        // with free, so it must come from malloc and not new. The extra byte keeps the request
        // above zero for an empty file.
        char* copy = static_cast<char*>(std::malloc(content.size() + 1));
        std::copy(content.begin(), content.end(), copy);
        zip_file_add(z, name.c_str(), zip_source_buffer(z, copy, content.size(), 1), ZIP_FL_ENC_UTF_8);
    }
    // libzip writes the archive and reads the handed-over buffers here, so the file can only be
    // read back after this call.
    zip_close(z);
    return Engine::Files::ReadBytes(scratch).value_or(Bytes{});
}

// Key and vector come from the loader's own derivation, 32 bytes for the key and 16 for one AES
// block, so the result opens only with the same password.
Bytes Encipher(const PuzzlePackManagerNotUsed& loader, std::string_view password, const Bytes& plain) {
    const auto cipher = Crypto::AesCbc::Create(*loader.DeriveKey(password, 32), *loader.DeriveIv(password, 16));
    return cipher->Encrypt(plain);
}

class PackLoader : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Application::SetReadOnlyDataPath(f.harness.DataDir() / "readonly");
        fs::create_directories(f.harness.DataDir() / "readonly");
    }

    void WriteArchive(const Bytes& bytes) {
        const fs::path file = f.harness.DataDir() / "readonly" / "m01.zip";
        ASSERT_TRUE(Engine::Files::WriteAtomic(file, std::string(bytes.begin(), bytes.end())));
    }

    // Adds a fresh component with default settings, so archives must be enciphered with the
    // default packPassword to be readable.
    void Run() {
        f.harness.World().CreateObject("PuzzlePackManager").AddComponent<PuzzlePackManagerNotUsed>();
        f.harness.Frame();
    }

    fs::path Target() const { return f.harness.DataDir() / "data" / "PuzzlePacks"; }

    ContentFixture f;
    // Never placed in the world; it only lends its default password and derivation methods to the
    // tests.
    PuzzlePackManagerNotUsed settings;
};

TEST_F(PackLoader, UnpacksTheArchiveIntoPuzzlePacks) {
    const Bytes zip =
        MakeZip(f.harness.DataDir() / "plain.zip",
                {{"packs/", ""}, {"packs/tr_pp_9.json", "{\"id\":\"tr_pp_9\"}"}, {"okuBeni.txt", "ğüşiöç"}});
    WriteArchive(Encipher(settings, settings.packPassword, zip));
    fs::create_directories(Target());
    // An older file of the same name is put there first, to show that unpacking overwrites it
    // instead of skipping or failing.
    Engine::Files::WriteAtomic(Target() / "okuBeni.txt", "eski");
    Run();
    EXPECT_EQ(Engine::Files::ReadText(Target() / "packs" / "tr_pp_9.json"), "{\"id\":\"tr_pp_9\"}");
    EXPECT_EQ(Engine::Files::ReadText(Target() / "okuBeni.txt"), "ğüşiöç");
    EXPECT_TRUE(f.harness.Log().Texts(Engine::LogLevel::Error).empty());
}

// Missing file, undecipherable bytes and an unreadable archive have separate lines. The last case
// is enciphered with the right password, so deciphering succeeds and the failure comes from the
// unpacking step.
TEST_F(PackLoader, EachFailureIsLoggedAndUnpacksNothing) {
    const Bytes zip = MakeZip(f.harness.DataDir() / "plain.zip", {{"a.txt", "a"}});
    const struct {
        const char* name;
        std::optional<Bytes> archive;
        const char* line;
    } cases[] = {
        {"missing", std::nullopt, "[PuzzlePackManagerNotUsed] pack archive cannot be read: "},
        {"wrong password", Encipher(settings, "yanlis00000", zip),
         "[PuzzlePackManagerNotUsed] pack archive cannot be deciphered: m01.zip"},
        {"not whole blocks", Bytes(zip.begin(), zip.end() - 1),
         "[PuzzlePackManagerNotUsed] pack archive cannot be deciphered: m01.zip"},
        {"not an archive", Encipher(settings, settings.packPassword, Bytes{'P', 'K', 1, 2, 3}),
         "[PuzzlePackManagerNotUsed] pack archive cannot be unpacked: m01.zip"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.harness.Log().Clear();
        // Output and archive of the previous case are removed, otherwise "missing" could find an
        // old archive and a leftover a.txt could hide or fake a result.
        fs::remove_all(Target());
        fs::remove(f.harness.DataDir() / "readonly" / "m01.zip");
        if (c.archive) WriteArchive(*c.archive);
        Run();
        EXPECT_TRUE(f.harness.Log().ContainsPart(c.line));
        EXPECT_FALSE(fs::exists(Target() / "a.txt"));
    }
}

TEST_F(PackLoader, KeyAndVectorComeFromTheirOwnSalts) {
    const auto key = settings.DeriveKey(settings.packPassword, 32);
    const auto iv = settings.DeriveIv(settings.packPassword, 16);
    ASSERT_TRUE(key && iv);
    EXPECT_EQ(key->size(), 32u);
    EXPECT_EQ(iv->size(), 16u);
    // With one salt for both, the vector could simply repeat the first half of the key; this
    // comparison rules that out. The checks below require the same password to give the same key
    // again and another password to give a different one.
    EXPECT_NE(Bytes(key->begin(), key->begin() + 16), *iv);
    EXPECT_EQ(settings.DeriveKey(settings.packPassword, 32), key);
    EXPECT_NE(settings.DeriveKey("baskaParola1", 32), key);
}

}  // namespace
