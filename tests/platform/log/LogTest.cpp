#include <gtest/gtest.h>

#include <string>

#include "platform/log/Log.h"
#include "tests/platform/app/TempFolder.h"

namespace {

using Engine::Log;

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(LogTest, TheFileIsRotatedOnceWhenFull) {
    TempFolder tmp;
    const auto file = tmp.Write("bulmaca.log", std::string(300, 'x') + "\n");
    const auto older = tmp.path / "bulmaca.log.1";
    Log::SetStderr(false);
    // Full at start: it moves aside before the first line.
    Log::SetFile(file, 200);
    EXPECT_EQ(Read(older), std::string(300, 'x') + "\n");
    for (int i = 0; i < 20; ++i) Log::Info("line " + std::to_string(i));
    Log::SetFile({});
    Log::SetStderr(true);

    // Each line is about 40 bytes: the file turned over a few times, keeping the latest lines only.
    EXPECT_LE(std::filesystem::file_size(file), 200U);
    EXPECT_LE(std::filesystem::file_size(older), 250U);
    EXPECT_NE(Read(file).find("[info] line 19\n"), std::string::npos);
    EXPECT_EQ(Read(older).find("[info] line 0\n"), std::string::npos);
    EXPECT_NE(Read(older).find("[info] line"), std::string::npos);
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(tmp.path)) ++files;
    EXPECT_EQ(files, 2);
}

}  // namespace
