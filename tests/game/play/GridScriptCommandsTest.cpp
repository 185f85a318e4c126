/*
 * Runs the script command that taps a cell given by column and row, and checks which word or cell
 * the grid then has selected. The command works on the real play screen: it sends input, and runs
 * frames through the step function it is given. It returns nothing on success and an error text
 * when it refuses, so the tests compare that result first and the grid's selection after it.
 */
#include <gtest/gtest.h>

#include "game/play/GridScriptCommands.h"
#include "platform/gestures/PinchZoomCamera.h"
#include "platform/ui/Image.h"
#include "tests/game/play/PlayScreenFixture.h"

namespace {

using PlayScreenTests::PlayScreenWorld;

struct GridScript : PlayScreenWorld {
    GridScript() : PlayScreenWorld(SmallPuzzle()) {}
    std::optional<std::string> TapCell(const std::vector<std::string>& args) {
        const std::function<void()> step = [this] {
            // Counts the frames the command asks for, so a test can tell a direct tap from one
            // that needed a drag first.
            ++frames;
            harness.Frame();
        };
        Window::ScriptCommandRegistry::Context context{harness.World(), *input, step};
        return Crossword::GridScriptCommands::TapCell(context, args);
    }
    int frames = 0;
};

// The small fixture: clue 0 (column 0, row 0) starts Down 1 in its top half and Right 4 in its bottom
// half; clue 8 (column 0, row 2) starts Right 9 and Right 12.
TEST(GridScriptCommands, TapCellPicksTheHalfOfAClueCellAndALetterCell) {
    GridScript w;
    EXPECT_EQ(w.TapCell({"0", "0", "top"}), std::nullopt);
    EXPECT_EQ(w.Grid().selectedWordCells, (std::vector<int>{1, 5, 9, 13}));
    EXPECT_EQ(w.TapCell({"0", "0", "bottom"}), std::nullopt);
    EXPECT_EQ(w.Grid().selectedWordCells, (std::vector<int>{4, 5, 6, 7}));
    EXPECT_EQ(w.TapCell({"0", "2", "bottom"}), std::nullopt);
    EXPECT_EQ(w.Grid().selectedWordCells, (std::vector<int>{12, 13, 14, 15}));
    // A letter cell needs no half. Column 3, row 2 is index 2 * 4 + 3 = 11.
    EXPECT_EQ(w.TapCell({"3", "2"}), std::nullopt);
    EXPECT_EQ(w.Grid().selectedCellIndex, 11);
}

TEST(GridScriptCommands, TapCellRefusesWhatIsNotACellOfTheGridOnScreen) {
    GridScript w;
    EXPECT_EQ(w.TapCell({"4", "0"}), "the grid has 4 columns and 4 rows");
    // -1 is a whole number, so it fails on the range and not on the number format.
    EXPECT_EQ(w.TapCell({"0", "-1"}), "the grid has 4 columns and 4 rows");
    EXPECT_EQ(w.TapCell({"a", "0"}), "COL and ROW are whole numbers");
    EXPECT_EQ(w.TapCell({"0", "0", "left"}), "the half is top or bottom");
    EXPECT_EQ(w.TapCell({"0"}), "expects COL ROW and at most top or bottom");

    // A panel over the grid would take the tap.
    Engine::Object& cover = w.harness.World().CreateObject("Cover", &w.screen.canvas->GetObject());
    cover.Transform().SetStretch();
    // Mostly transparent, but the cover still takes the tap.
    cover.AddComponent<UI::Image>().SetColor({0, 0, 0, 0.3f});
    w.harness.Frame();
    const auto error = w.TapCell({"1", "1"});
    // Stops the test here if there is no error, since the next lines read the text.
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->rfind("the tap would go to ", 0), 0u) << *error;
    EXPECT_NE(error->find("Cover"), std::string::npos) << *error;
}

TEST(GridScriptCommands, TapCellWaitsForTheCameraAndDragsAnOutsideCellIntoView) {
    GridScript w;
    w.input->EnableFingerTracking();
    UI::Camera& camera = *w.screen.camera;
    auto& pinch = camera.GetObject().AddComponent<Gestures::PinchZoomCamera>();
    // Below the size 0.8 set further down, so that zoom lies within the limit.
    pinch.SetMinSize(0.5f);
    // Zoomed in on the top-left cell: the bottom-right one is out of view.
    const Engine::Vec3 topLeft = w.Grid().grid->GetCell(0)->GetTile()->GetObject().Transform().WorldPosition();
    camera.SetOrthographicSize(0.8f);
    camera.SetPosition({topLeft.x, topLeft.y, camera.Position().z});
    w.harness.Frame();
    const Engine::Vec3 bottomRight = w.Grid().grid->GetCell(15)->GetTile()->GetObject().Transform().WorldPosition();
    // Makes sure the cell really starts out of view; otherwise the command would have nothing to
    // drag.
    ASSERT_FALSE(camera.PixelRect().Contains(camera.WorldToScreenPoint(bottomRight)));

    EXPECT_EQ(w.TapCell({"3", "3"}), std::nullopt);
    EXPECT_EQ(w.Grid().selectedCellIndex, 15);
    // The tile's world position was taken before the tap. It is in view now because the camera
    // moved, not the tile.
    EXPECT_TRUE(camera.PixelRect().Contains(camera.WorldToScreenPoint(bottomRight)));
    EXPECT_GT(w.frames, 10) << "dragged over several frames";
}

}  // namespace
