/*
 * Loads pack descriptions from a fixture folder and from the shipped resources, and checks the
 * resulting objects, their order and the log lines for bad input. The fixture content covers the
 * parser's odd cases, while the shipped content is checked for being complete enough to start the
 * game. GameState and PackManager build on the same descriptions: the first picks the starter pack
 * and daily settings, the second fills a list shared with other code.
 */
#include "game/content/PuzzlePackData.h"

#include <gtest/gtest.h>

#include "game/content/GameState.h"
#include "game/content/PackManager.h"
#include "game/content/PuzzleIdentifiers.h"
#include "game/content/PuzzleTextLookup.h"
#include "tests/game/content/ContentFixture.h"

namespace {

using Crossword::PuzzlePackData;

// Descriptions with an unknown type or no id are logged and left out, so three packs remain. The
// order matters because sorting by name would put tr_pp_10 before tr_pp_9 and daily_ds first.
TEST(PuzzlePackData, FolderLoadsInManifestOrderWithAssetNames) {
    ContentFixture f;
    Engine::Application::SetAssetsPath(SourceDir() / "tests" / "fixtures" / "content");
    const auto packs = PuzzlePackData::LoadFolder();
    ASSERT_EQ(packs.size(), 3u);
    EXPECT_EQ(packs[0]->id, "tr_pp_9");
    EXPECT_EQ(packs[1]->id, "tr_pp_10");
    EXPECT_EQ(packs[2]->assetName, "daily_ds");
    EXPECT_EQ(packs[2]->packType, PuzzlePackData::PackType::Daily);
    EXPECT_TRUE(f.harness.Log().Contains("[Packs] unknown pack type in description: broken"));
    EXPECT_TRUE(f.harness.Log().Contains("[Packs] description has no id: no_id"));

    const PuzzlePackData& p = *packs[0];
    EXPECT_EQ(p.assetName, "tr_pp_9");
    EXPECT_EQ(p.puzzleCount, 12);
    EXPECT_EQ(p.packIcon, "Sprites/Packs/book_9");
    EXPECT_EQ(p.iconOffsetX, -12.5f);
    EXPECT_EQ(p.titleColor, Engine::Color(1, 0.5f, 0.25f, 1));
    EXPECT_TRUE(p.ignorePackProgressOnLock);
    EXPECT_TRUE(p.isLocked);
    EXPECT_EQ(p.activeHeight, 400.0f);
    EXPECT_EQ(p.patternColor.a, 0.2f);
    EXPECT_EQ(p.addedMonth, 8);
    EXPECT_TRUE(p.puzzleProgressList.empty());

    // A field of the wrong type costs only that field: the count stays 0, and the rest of the
    // pack, including its progress map, is still read.
    EXPECT_EQ(packs[1]->puzzleCount, 0);
    EXPECT_TRUE(f.harness.Log().Contains("[Packs] field puzzleCount of tr_pp_10 has the wrong type; ignored"));
    EXPECT_EQ(packs[1]->puzzleProgressList.at("1"), 0.5f);
}

// Guards content rather than code, so an edit to the shipped descriptions can make it fail. It
// needs at least one daily pack, one or more puzzles in each pack and no error in the log.
TEST(PuzzlePackData, ShippedDescriptionsStartWithTheFirstBook) {
    ContentFixture f;
    const auto state = Crossword::GameState::LoadFromResources();
    ASSERT_FALSE(state->puzzlePackDataArray.empty());
    EXPECT_EQ(state->puzzlePackDataArray.front()->id, "tr_pp_1");
    ASSERT_TRUE(state->starterPuzzlePackData);
    EXPECT_EQ(state->starterPuzzlePackData->id, "tr_pp_1");
    EXPECT_EQ(state->dailiesStartDate, Engine::DateTime(2023, 8, 1));
    EXPECT_EQ(state->defaultRevealWordCount, 3);
    bool daily = false;
    for (const auto& pack : state->puzzlePackDataArray) {
        EXPECT_GE(pack->puzzleCount, 1) << pack->id;
        daily = daily || pack->packType == PuzzlePackData::PackType::Daily;
    }
    EXPECT_TRUE(daily);
    EXPECT_TRUE(f.harness.Log().Texts(Engine::LogLevel::Error).empty());
    // The fallback of the daily mapping names a puzzle that exists.
    const std::string fallback = state->dailyFallbackResourceId;
    EXPECT_TRUE(Crossword::PuzzleTextLookup::LoadPuzzleText(Crossword::PuzzleIdentifiers::ResourcePackId(fallback), fallback));
}

}  // namespace

namespace {

TEST(PackManager, RefillsTheSharedListInManifestOrder) {
    ContentFixture f;
    Engine::Application::SetAssetsPath(SourceDir() / "tests" / "fixtures" / "content");
    Crossword::ScriptableListPuzzlePackData list;
    Engine::Object& o = f.harness.World().CreateObject("PackManager");
    auto& manager = o.AddComponent<Crossword::PackManager>();
    manager.puzzlePackDataList = &list;
    manager.UpdateList();
    // The second call shows that the list is replaced and not appended to; otherwise the count
    // would be 6.
    manager.UpdateList();
    ASSERT_EQ(list.Count(), 3u);
    EXPECT_EQ(list.At(1)->id, "tr_pp_10");
    // Clearing first lets the whole log be compared with exactly two lines. Lookup by id is
    // case-sensitive, so the upper-case id is not found.
    f.harness.Log().Clear();
    list.LogPackLookup("tr_pp_10");
    list.LogPackLookup("TR_PP_10");
    EXPECT_EQ(f.harness.Log().Texts(), (std::vector<std::string>{"Found pack with id: tr_pp_10", "Pack with id: TR_PP_10 not found"}));
}

}  // namespace
