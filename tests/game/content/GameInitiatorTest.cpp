/*
 * Runs GameInitiator for one frame in a test world and checks what it leaves behind: a refilled
 * pack list and a second PackManager, or just a log line when no pack manager was set.
 */
#include <gtest/gtest.h>

#include "game/content/GameInitiator.h"
#include "game/content/ScriptableListPuzzlePackData.h"
#include "tests/game/content/ContentFixture.h"

namespace {

using namespace Crossword;

TEST(GameInitiator, RefillsThePackListAndTakesACopysPackManager) {
    ContentFixture f;
    ScriptableListPuzzlePackData list;
    // The null entry must not survive: a count of 7 with real packs at both ends shows that the
    // list is replaced, since appending would give 8.
    list.Add(nullptr);
    auto& packs = f.harness.World().CreateObject("PackManager").AddComponent<PackManager>();
    packs.puzzlePackDataList = &list;
    auto& initiator = f.harness.World().CreateObject("GameInitiator").AddComponent<GameInitiator>();
    initiator.packManager = &packs;
    f.harness.Frame();

    ASSERT_EQ(list.Count(), 7u);
    EXPECT_EQ(list.At(0)->id, "tr_pp_1");
    EXPECT_EQ(list.At(6)->id, "tr_daily_db");
    // The initiator's reference is expected to move from packs to the copy; both stay in the
    // world, hence two PackManager objects.
    PackManager* copy = initiator.packManager.Get();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, &packs);
    EXPECT_EQ(copy->puzzlePackDataList, &list);
    EXPECT_EQ(f.harness.World().FindObjectsOfType<PackManager>().size(), 2u);
    EXPECT_TRUE(initiator.CompletedStep().IsCompletedSuccessfully());
}

TEST(GameInitiator, WithoutAPackManagerItLogsAndStops) {
    ContentFixture f;
    f.harness.World().CreateObject("GameInitiator").AddComponent<GameInitiator>();
    f.harness.Frame();
    EXPECT_TRUE(f.harness.Log().Contains("[GameInitiator] no pack manager to refresh the pack list with"));
}

}  // namespace
