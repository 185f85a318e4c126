/*
 * Checks that text assets are found by a name without extension under `Resources`, that paths
 * which could lead out of it are refused, and that loading a folder follows its `manifest.json`.
 * The fixture points the static assets path at a temporary folder, and each test writes the files
 * it needs there. Captured log lines tell a refused path from a missing asset.
 */
#include "platform/app/Resources.h"

#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/log/Log.h"
#include "tests/platform/app/TempFolder.h"

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Application::Reset();
        Engine::Application::SetAssetsPath(tmp.path);
    }
    void TearDown() override { Engine::Application::Reset(); }
    TempFolder tmp;
};

TEST_F(ResourcesTest, TextPrefersJsonThenTxt) {
    tmp.Write("Resources/PuzzleData/Packs/tr/tr_pp_1.txt", "txt");
    // `GameState` exists in both forms and the JSON one wins; the pack above has only a .txt and
    // is found through that.
    tmp.Write("Resources/GameState.json", "json");
    tmp.Write("Resources/GameState.txt", "other");
    EXPECT_EQ(Engine::Resources::LoadText("PuzzleData/Packs/tr/tr_pp_1"), "txt");
    EXPECT_EQ(Engine::Resources::LoadText("GameState"), "json");
    EXPECT_EQ(Engine::Resources::LoadText("PuzzleData/Packs/tr/tr_pp_2"), std::nullopt);
}

TEST_F(ResourcesTest, PathsThatLeaveTheFolderCountAsMissing) {
    // Lies right beside `Resources`, so `../secret` names a real file: an empty result comes from
    // the refusal, not from absence.
    tmp.Write("secret.txt", "secret");
    tmp.Write("Resources/a.txt", "a");
    Engine::Log::Capture log;
    // The last path goes down four levels and up four, so it would end inside `Resources`; `..` is
    // refused even then.
    for (std::string_view bad : {"../secret", "/etc/passwd", "PuzzleData/../../secret", "a\\b", "", "..",
                                 "PuzzleData/Packs/tr/tr_pp_1/../../../../secret"}) {
        EXPECT_EQ(Engine::Resources::LoadText(bad), std::nullopt) << bad;
        EXPECT_FALSE(Engine::Resources::IsSafePath(bad)) << bad;
    }
    // The length is given because a plain literal would end at the null. Cut there, the path would
    // find the existing `a.txt`; the log shows the null as `?`.
    EXPECT_FALSE(Engine::Resources::LoadText(std::string_view("a\0", 2)));
    EXPECT_TRUE(log.Contains("[Resources] path refused: ../secret"));
    EXPECT_TRUE(log.Contains("[Resources] path refused: a?"));
    EXPECT_EQ(Engine::Resources::LoadText("a"), "a");
}

TEST_F(ResourcesTest, FolderFollowsItsManifestAndKeepsAssetNames) {
    // Ten packs, because sorting by name would put `tr_pp_10` ahead of `tr_pp_2`; the checks below
    // want the manifest's order.
    for (int i = 1; i <= 10; ++i) tmp.Write("Resources/Packs/tr_pp_" + std::to_string(i) + ".json", std::to_string(i));
    tmp.Write("Resources/Packs/daily_ds.json", "d");
    std::string manifest = "[";
    for (int i = 1; i <= 10; ++i) manifest += "\"tr_pp_" + std::to_string(i) + "\",";
    // The manifest lists 13 names: ten packs and the daily one load, the missing and the refused
    // one are skipped with a log line, which leaves 11.
    manifest += "\"daily_ds\", \"tr_pp_11\", \"../secret\"]";
    tmp.Write("Resources/Packs/manifest.json", manifest);

    Engine::Log::Capture log;
    const auto assets = Engine::Resources::LoadFolder("Packs");
    ASSERT_EQ(assets.size(), 11u);
    EXPECT_EQ(assets[8].name, "tr_pp_9");
    EXPECT_EQ(assets[9].name, "tr_pp_10");
    EXPECT_EQ(assets[9].text, "10");
    EXPECT_EQ(assets[10].name, "daily_ds");
    EXPECT_TRUE(log.Contains("[Resources] listed asset missing: Packs/tr_pp_11"));
    EXPECT_TRUE(log.Contains("[Resources] manifest entry refused: ../secret"));
}

TEST_F(ResourcesTest, FolderWithoutAUsableManifestIsEmpty) {
    // The pack is there, but without a manifest to list it the folder counts as empty.
    tmp.Write("Resources/Packs/tr_pp_1.json", "{}");
    Engine::Log::Capture log;
    EXPECT_TRUE(Engine::Resources::LoadFolder("Packs").empty());
    EXPECT_TRUE(log.Contains("[Resources] no manifest in folder: Packs"));
    // Valid JSON, but an object where a list is needed.
    tmp.Write("Resources/Packs/manifest.json", "{\"tr_pp_1\":1}");
    EXPECT_TRUE(Engine::Resources::LoadFolder("Packs").empty());
    EXPECT_TRUE(log.Contains("[Resources] manifest is not a list of names: Packs"));
}

}  // namespace
