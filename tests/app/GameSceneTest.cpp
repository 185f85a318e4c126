#include <gtest/gtest.h>

#include "tests/app/GameSceneFixture.h"

namespace {

using GameSceneTests::GameWorld;

TEST(GameSceneTest, OpensTheContinuePuzzleInThePlayState) {
    GameWorld w;
    w.Open("tr_pp_1", "tr_pp_1-1");
    w.harness.Frames(30);
    ASSERT_TRUE(w.Grid().isGridGenerated);
    EXPECT_EQ(w.States().activeState, "game");
    if (const char* out = std::getenv("BULMACA_SHOT")) w.Screenshot().SavePng(out);
}

}  // namespace
