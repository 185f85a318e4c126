#include <gtest/gtest.h>

#include "platform/render/CairoRenderer.h"
#include "platform/render/Golden.h"
#include "tests/game/play/PlayScreenFixture.h"

namespace {

using Crossword::WordDirection;

// The 7 x 6 mini fixture on a 720 x 1280 screen over the Turkish Q keyboard: the word right of the clue
// "Antakya'nın ili" selected with a correct, a wrong and an empty letter and the cursor on the empty one,
// one word solved, every kind of arrow and clue cells with one and with two clues.
void CheckScreen(const char* theme, const char* golden) {
    PlayScreenTests::PlayScreenWorld w(PlayScreenTests::MiniPuzzle(), "0", 720, 1280, theme);
    Crossword::GridManager& grid = w.Grid();
    ASSERT_TRUE(grid.isGridGenerated);
    for (int cell : {24 + 1, 24 + 2, 24 + 3, 24 + 4}) grid.SetCellValue(cell, *grid.grid->GetCell(cell)->correctValue);
    grid.SetCellValue(13, "H");
    grid.SetCellValue(14, "K");
    grid.SelectCellInDirection(15, WordDirection::Right);
    w.harness.Seconds(0.5);

    Render::Bitmap frame(720, 1280);
    Render::CairoRenderer cairo(&frame);
    w.renderer->SetRenderer(&cairo);
    w.renderer->RequestRedraw();
    w.harness.Frame();
    w.renderer->SetRenderer(&w.counting);
    ASSERT_EQ(cairo.FramesDrawn(), 1u);
    const auto result = Render::Golden::Compare(frame, SourceDir() / "tests/golden" / golden);
    EXPECT_TRUE(result.passed) << result.message;
}

TEST(PlayScreenGoldenTest, LightGridOverTheKeyboard) { CheckScreen("light", "play_screen_light.png"); }

TEST(PlayScreenGoldenTest, DarkGridOverTheKeyboard) { CheckScreen("dark", "play_screen_dark.png"); }

}  // namespace
