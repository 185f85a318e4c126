/*
 * Checks the list of packs the builder produces and the way it writes files to disk. The first
 * test relies on fixed positions: four book packs, then the daily ones. The second writes the same
 * folder twice and tells a skipped file from a rewritten one by its timestamp.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "tools/generator/ContentBuilder.h"

namespace Generator {
namespace {

TEST(ContentBuilderTest, PacksComeInBookOrderThenOneDailySourcePerKind) {
    const auto packs = ContentBuilder::Packs();
    std::vector<std::string> names;
    for (const auto& pack : packs) {
        names.push_back(pack.assetName);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"tr_pp_1", "tr_pp_2", "tr_pp_3", "tr_pp_4", "daily_ds", "daily_dm",
                                               "daily_db"}));
    EXPECT_EQ(packs[0].packName, "1");
    // Index 4 is the first daily pack, right after the four book packs at 0 to 3.
    EXPECT_EQ(packs[4].id, "tr_daily_ds");
    EXPECT_EQ(packs[4].packType, 1);
    EXPECT_EQ(packs[4].puzzleCount, 200);
}

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ContentBuilderTest, WritingLeavesFilesWithTheSameTextUntouched) {
    // The process id keeps parallel runs out of each other's folder; the removal below clears
    // leftovers from a run that reused the id.
    const auto root = std::filesystem::temp_directory_path() / ("bulmaca_content_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::string error;
    ASSERT_TRUE(ContentBuilder::WriteFiles(root, {{"content/packs/a.json", "{}\n"}, {"b.json", "1"}}, &error)) << error;
    const auto stamp = std::filesystem::last_write_time(root / "content/packs/a.json");
    // Moved an hour back so that any rewrite shows, even where the file system keeps coarse times.
    std::filesystem::last_write_time(root / "content/packs/a.json", stamp - std::chrono::hours(1));

    ASSERT_TRUE(ContentBuilder::WriteFiles(root, {{"content/packs/a.json", "{}\n"}, {"b.json", "2"}}, &error)) << error;
    EXPECT_EQ(std::filesystem::last_write_time(root / "content/packs/a.json"), stamp - std::chrono::hours(1));
    EXPECT_EQ(Read(root / "b.json"), "2");
    EXPECT_FALSE(std::filesystem::exists(root / "b.json.tmp"));
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace Generator
