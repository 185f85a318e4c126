#include <gtest/gtest.h>

#include <string>

#include "platform/render/Golden.h"
#include "tests/app/GameSceneFixture.h"

namespace {

using GameSceneTests::GameWorld;

struct Case {
    int width;
    int height;
    const char* theme;
    const char* golden;
};

// The first puzzle of the first pack with its first word half typed, as a player sees it after a
// moment of play: the top bar, the grid, the clue panel over the keyboard and the banner's room.
void PlayScreen(const Case& c) {
    GameWorld w(c.width, c.height, c.theme);
    w.state->zoomTutorialDisplayedCount = w.state->zoomTutorialShouldDisplayFor;
    w.Open("tr_pp_1", "tr_pp_1-1");
    Crossword::GridManager& grid = w.Grid();
    ASSERT_TRUE(grid.isGridGenerated);
    const std::vector<int> word = grid.GetSelectedWordIndexes();
    ASSERT_GE(word.size(), 2u);
    for (std::size_t i = 0; i < word.size() / 2; ++i) w.Type(*grid.grid->GetCell(word[i])->correctValue);
    w.harness.Seconds(1.0);
    const auto result =
        Render::Golden::Compare(w.Screenshot(), GameSceneTests::SourceDir() / "tests/golden" / c.golden);
    EXPECT_TRUE(result.passed) << result.message;
}

TEST(GameSceneGoldenTest, PlayScreenLight1080) { PlayScreen({1080, 1920, "light", "game_scene_light_1080.png"}); }
TEST(GameSceneGoldenTest, PlayScreenDark1080) { PlayScreen({1080, 1920, "dark", "game_scene_dark_1080.png"}); }
TEST(GameSceneGoldenTest, PlayScreenLight540) { PlayScreen({540, 960, "light", "game_scene_light_540.png"}); }
TEST(GameSceneGoldenTest, PlayScreenDark540) { PlayScreen({540, 960, "dark", "game_scene_dark_540.png"}); }

// The completed screen over the solved grid.
void CompletedScreen(const char* theme, const char* golden) {
    GameWorld w(540, 960, theme);
    w.state->zoomTutorialDisplayedCount = w.state->zoomTutorialShouldDisplayFor;
    w.Open("tr_pp_1", "tr_pp_1-2");
    Crossword::GridManager& grid = w.Grid();
    ASSERT_TRUE(grid.isGridGenerated);
    for (Crossword::GridCell* cell : grid.grid->GetCells())
        if (cell->correctValue) grid.SetCellValue(cell->index, *cell->correctValue);
    grid.CheckIfPuzzleCompleted();
    ASSERT_TRUE(w.WaitState("puzzle_completed"));
    w.harness.Seconds(1.0);
    const auto result = Render::Golden::Compare(w.Screenshot(), GameSceneTests::SourceDir() / "tests/golden" / golden);
    EXPECT_TRUE(result.passed) << result.message;
}

TEST(GameSceneGoldenTest, CompletedScreenLight) { CompletedScreen("light", "game_completed_light_540.png"); }
TEST(GameSceneGoldenTest, CompletedScreenDark) { CompletedScreen("dark", "game_completed_dark_540.png"); }

}  // namespace
