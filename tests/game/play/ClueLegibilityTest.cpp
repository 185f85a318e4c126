#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "game/play/GridCamera.h"
#include "game/play/GridCameraController.h"
#include "game/play/OrthoSizeFitter.h"
#include "platform/gestures/DragLimitPlane.h"
#include "platform/gestures/PinchZoomCamera.h"
#include "tests/game/play/PlayScreenFixture.h"
#include "toolkit/screens/SizeAreaFitter.h"

namespace {

// The description with the most cells among the shipped packs, and its identifier.
std::pair<std::string, std::string> LargestShippedPuzzle() {
    std::pair<std::string, std::string> best;
    std::size_t bestCells = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SourceDir() / "content/packs")) {
        const nlohmann::json pack = nlohmann::json::parse(ReadFile(entry.path()), nullptr, false);
        if (!pack.is_object()) continue;
        for (const auto& [id, description] : pack.items()) {
            const std::size_t cells = description.value("cells", nlohmann::json::array()).size();
            if (cells > bestCells) {
                bestCells = cells;
                best = {id, description.dump()};
            }
        }
    }
    return best;
}

// The play layout's margins in canvas units: the keyboard and the clue panel below the grid, the title
// and its buttons above it (generous, so that a taller bar still passes).
constexpr float kBottomMargin = 770.0f;
constexpr float kTopMargin = 300.0f;

TEST(ClueLegibilityTest, TheDeepestZoomShowsEveryClueOfTheLargestPuzzleAtTenPixelsOrMore) {
    const auto [id, description] = LargestShippedPuzzle();
    ASSERT_FALSE(description.empty());
    SCOPED_TRACE(id);
    PlayScreenTests::PlayScreenWorld w(description, "0", 540, 960);
    Crossword::GridManager& grid = w.Grid();
    ASSERT_TRUE(grid.isGridGenerated);

    // The camera path of the play scene: the viewport above the keyboard, the drag area of the grid and
    // the start zoom fitted inside it.
    Engine::World& world = w.harness.World();
    UI::Camera& camera = *w.screen.camera;
    auto& fitter = camera.GetObject().AddComponent<SizeAreaFitter>();
    fitter.topMarginCanvas = w.screen.canvas;
    fitter.bottomMarginCanvas = w.screen.canvas;
    fitter.SetTopMargin(kTopMargin);
    fitter.SetBottomMargin(kBottomMargin);
    auto& pinch = camera.GetObject().AddComponent<Gestures::PinchZoomCamera>();
    auto& plane = world.CreateObject("Drag Plane").AddComponent<Gestures::DragLimitPlane>();
    pinch.SetPlane(&plane);
    auto& controller = grid.GetObject().AddComponent<GridCameraController>();
    controller.dragPlane = &plane;
    controller.UpdateGridSize();
    auto& sizeFitter = world.CreateObject("Ortho Size Fitter").AddComponent<OrthoSizeFitter>();
    sizeFitter.mainCamera = &camera;
    sizeFitter.pinchCamera = &pinch;
    sizeFitter.pinchPlane = &plane;
    w.harness.Frame();
    ASSERT_GT(camera.PixelHeight(), 0.0f);
    ASSERT_GT(camera.OrthographicSize(), pinch.MinSize()) << "the grid starts zoomed out";

    // The smallest clue text the tiles fitted.
    float smallest = std::numeric_limits<float>::max();
    int clues = 0;
    for (int i = 0; i < grid.grid->CellCount(); ++i) {
        const Crossword::GridCell* cell = grid.grid->GetCell(i);
        if (!cell || !cell->clueTile || !cell->clueTile->clueText) continue;
        UI::WorldLabel& text = *cell->clueTile->clueText;
        if (!text.GetObject().ActiveSelf()) continue;
        text.ForceLayout();
        smallest = std::min(smallest, text.FontSize());
        ++clues;
    }
    ASSERT_GT(clues, 0);

    // Zoomed in as far as the pinch (and the wheel, which stands for it) and the touch camera allow.
    const float deepest = std::max(pinch.MinSize(), GridCamera{}.minZoom);
    camera.SetOrthographicSize(deepest);
    const float pixelsPerUnit = camera.PixelHeight() / (2.0f * camera.OrthographicSize());
    EXPECT_GE(smallest * pixelsPerUnit, 10.0f)
        << "smallest clue font " << smallest << " units, viewport " << camera.PixelHeight() << " px high";
}

}  // namespace
