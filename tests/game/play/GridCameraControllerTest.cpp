/*
 * Checks how the play camera is limited, moved and zoomed to suit the grid. When a grid is
 * generated, the controller turns its size into the limits of the drag plane. The fitter reads
 * those limits in a following frame and zooms out until the whole area is in view, and a tapped
 * tile moves the camera within the same limits. The event therefore has to come before the
 * fitter's frame; without it the plane has no limits and nothing is fitted or held back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/play/GridCameraController.h"
#include "game/play/GridManager.h"
#include "game/play/OrthoSizeFitter.h"
#include "platform/gestures/DragLimitPlane.h"
#include "platform/gestures/PinchZoomCamera.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"
#include "tests/game/play/PlayFixture.h"

namespace {

// The play scene's camera path: a main camera with the pinch-zoom component and its drag plane, and the
// controller on the grid's object. The grid keeps its default 15 x 10 with a border of 0.25.
class CameraWorld {
public:
    CameraWorld() : harness(0.01) {
        // The screen size is global, so a test that needs another one sets it after building this
        // world. Here the width is 0.45 of the height.
        UI::Screen::SetSize(1080, 2400);
        Engine::Object& cam = harness.World().CreateObject("Camera");
        cam.Transform().SetWorldPosition({0.0f, 0.0f, -10.0f});
        camera = &cam.AddComponent<UI::Camera>();
        pinch = &cam.AddComponent<Gestures::PinchZoomCamera>();
        plane = &harness.World().CreateObject("Plane").AddComponent<Gestures::DragLimitPlane>();
        pinch->SetPlane(plane);
        Engine::Object& g = harness.World().CreateObject("Grid");
        grid = &g.AddComponent<Crossword::GridManager>();
        // The controller is given the drag plane but no grid, so it has to sit on the same object
        // as the grid manager.
        controller = &g.AddComponent<GridCameraController>();
        controller->dragPlane = plane;
    }

    OrthoSizeFitter& AddFitter() {
        auto& fitter = harness.World().CreateObject("Fitter").AddComponent<OrthoSizeFitter>();
        fitter.mainCamera = camera;
        fitter.pinchCamera = pinch;
        fitter.pinchPlane = plane;
        return fitter;
    }

    TestSupport::Harness harness;
    UI::Camera* camera = nullptr;
    Gestures::PinchZoomCamera* pinch = nullptr;
    Gestures::DragLimitPlane* plane = nullptr;
    Crossword::GridManager* grid = nullptr;
    GridCameraController* controller = nullptr;
};

TEST(GridCameraControllerTest, BuiltGridLimitsTheDragPlane) {
    CameraWorld w;
    // No grid is built; the event alone makes the controller read the default size. Tile centres
    // run from 0.25 to 14.25 in x, half a tile further out is -0.25 to 14.75, and the border
    // widens that to -0.5 to 15.
    w.grid->OnGridGenerated.Raise();
    EXPECT_TRUE(w.plane->ClampX());
    EXPECT_TRUE(w.plane->ClampY());
    EXPECT_FLOAT_EQ(w.plane->MinX(), -0.5f);
    EXPECT_FLOAT_EQ(w.plane->MaxX(), 15.0f);
    EXPECT_FLOAT_EQ(w.plane->MinY(), -0.5f);
    EXPECT_FLOAT_EQ(w.plane->MaxY(), 10.0f);
}

TEST(GridCameraControllerTest, PlaneFollowsARealGrid) {
    PlayFixture f;
    Engine::Object& cam = f.harness.World().CreateObject("Camera");
    cam.AddComponent<UI::Camera>();
    auto& plane = f.harness.World().CreateObject("Plane").AddComponent<Gestures::DragLimitPlane>();
    f.grid->GetObject().AddComponent<GridCameraController>().dragPlane = &plane;
    ASSERT_TRUE(f.Load(SmallPuzzle()));
    // The last of four tiles is centred at 3.25; half a tile and the border of 0.25 bring the
    // limit to 4.
    EXPECT_FLOAT_EQ(plane.MaxX(), 4.0f);
    EXPECT_FLOAT_EQ(plane.MaxY(), 4.0f);
}

TEST(GridCameraControllerTest, TileTapMovesTheCameraOverHalfASecondKeepingZ) {
    CameraWorld w;
    w.harness.Frame();
    // No grid has been generated, so the plane sets no limits and the camera can reach the tile's
    // exact position.
    w.grid->OnClickedTilePosition.Raise({3.25f, 2.25f, 0.0f});
    w.harness.Seconds(0.25);
    const Engine::Vec3 half = w.camera->Position();
    EXPECT_GT(half.x, 1.625f);  // an ease-out is past the middle at half time
    EXPECT_LT(half.x, 3.25f);
    // Together with the 0.25 s before, this is 0.51 s, just past the end of the move.
    w.harness.Seconds(0.26);
    EXPECT_EQ(w.camera->Position(), (Engine::Vec3{3.25f, 2.25f, -10.0f}));
}

TEST(GridCameraControllerTest, InstantMoveInactiveAndDisabled) {
    CameraWorld w;
    w.controller->instantMove = true;
    // The position's z of 5 is ignored, and the camera keeps its own.
    w.grid->OnClickedTilePosition.Raise({1.0f, 2.0f, 5.0f});
    EXPECT_EQ(w.camera->Position(), (Engine::Vec3{1.0f, 2.0f, -10.0f}));

    w.controller->isActive = false;
    w.grid->OnClickedTilePosition.Raise({4.0f, 4.0f, 0.0f});
    // Switched on again so that the next tap is refused only because the component is disabled.
    w.controller->isActive = true;
    w.controller->SetEnabled(false);
    w.grid->OnClickedTilePosition.Raise({4.0f, 4.0f, 0.0f});
    w.grid->OnGridGenerated.Raise();
    EXPECT_EQ(w.camera->Position(), (Engine::Vec3{1.0f, 2.0f, -10.0f}));
    EXPECT_FALSE(w.plane->ClampX());
}

TEST(OrthoSizeFitterTest, CalculateOrthographicSize) {
    struct Case {
        float width, height, aspect, size;
    };
    // The size is half the visible height, the larger of width / (2 x aspect) and height / 2. The
    // first case is decided by its width, 15.5 / 1 against 5.25; the second by its height, 5
    // against 4.
    for (const Case& c : {Case{15.5f, 10.5f, 0.5f, 15.5f}, Case{4.0f, 10.0f, 0.5f, 5.0f}, Case{2.0f, 2.0f, 1.0f, 1.0f},
                          Case{10.0f, 4.0f, 2.0f, 2.5f}})
        EXPECT_FLOAT_EQ(OrthoSizeFitter::CalculateOrthographicSize(c.width, c.height, c.aspect), c.size) << c.width;
}

// Whether the whole drag area lands inside the camera's viewport on the screen.
bool AreaInView(const CameraWorld& w) {
    const Engine::Rect r = w.camera->PixelRect();
    const float slack = 0.01f;
    // Two opposite corners are enough, since the area is a rectangle along the axes and the camera
    // is not rotated.
    for (const Engine::Vec3 corner :
         {Engine::Vec3{w.plane->MinX(), w.plane->MinY(), 0.0f}, Engine::Vec3{w.plane->MaxX(), w.plane->MaxY(), 0.0f}}) {
        const Engine::Vec2 p = w.camera->WorldToScreenPoint(corner);
        if (p.x < r.x - slack || p.x > r.x + r.width + slack || p.y < r.y - slack || p.y > r.y + r.height + slack)
            return false;
    }
    return true;
}

TEST(OrthoSizeFitterTest, StartsFullyZoomedOutWithTheWholeAreaInsideTheViewport) {
    // The viewport as the safe-area fitter leaves it: above the keyboard, wider than high; and the
    // whole screen. The screen's own shape would cut the grid off in the first.
    for (const Engine::Rect viewport : {Engine::Rect{0.0f, 0.4f, 1.0f, 0.5f}, Engine::Rect{0.0f, 0.0f, 1.0f, 1.0f}}) {
        CameraWorld w;
        // Has to come after the world is built, because its constructor sets a screen size of its
        // own.
        UI::Screen::SetSize(540, 960);
        w.camera->SetViewport(viewport);
        // The area becomes 12.5 wide and 16.5 high. In the first viewport, 540 x 480 pixels, the
        // height decides and the size is 8.25; on the whole screen the width does, with 12.5 /
        // 1.125, about 11.1.
        w.grid->gridCols = 12;
        w.grid->gridRows = 16;
        w.grid->OnGridGenerated.Raise();
        w.AddFitter();
        w.harness.Frame();
        SCOPED_TRACE(viewport.height);
        EXPECT_TRUE(AreaInView(w));
        // The fitted size is also the furthest the pinch can zoom out, so the player starts at
        // that limit.
        EXPECT_FLOAT_EQ(w.pinch->MaxSize(), w.camera->OrthographicSize());
        // Fitted: one side of the area meets the viewport's edges.
        EXPECT_FLOAT_EQ(w.camera->OrthographicSize(), std::max(12.5f / (2.0f * w.camera->Aspect()), 16.5f * 0.5f));
        // The camera is put at the centre of the area: (-0.5 + 12) / 2 = 5.75, and (-0.5 + 16) / 2
        // = 7.75 in y.
        EXPECT_FLOAT_EQ(w.camera->Position().x, 5.75f);
        EXPECT_FLOAT_EQ(w.camera->Position().y, 7.75f);
    }
}

TEST(GridCameraControllerTest, WithTheWholeGridInViewATapMovesNothing) {
    CameraWorld w;
    w.grid->OnGridGenerated.Raise();
    w.AddFitter();
    w.harness.Frame();
    const Engine::Vec3 start = w.camera->Position();
    // The tiles in two opposite corners would pull the camera furthest. The view is as wide as the
    // area and higher than it, so no move is possible without showing more of the outside.
    for (const Engine::Vec3 tile : {Engine::Vec3{0.25f, 0.25f, 0.0f}, Engine::Vec3{14.25f, 9.25f, 0.0f}}) {
        w.grid->OnClickedTilePosition.Raise(tile);
        // Longer than the half second of a move, so a move that had started would be seen.
        w.harness.Seconds(0.6);
        EXPECT_EQ(w.camera->Position(), start);
        EXPECT_TRUE(AreaInView(w));
    }
}

TEST(GridCameraControllerTest, ZoomedInATapBringsTheTileIntoViewAndKeepsTheViewInsideTheArea) {
    CameraWorld w;
    w.grid->OnGridGenerated.Raise();  // area x -0.5 to 15, y -0.5 to 10
    w.controller->instantMove = true;
    w.camera->SetOrthographicSize(2.0f);  // 1080 x 2400: the view is 1.8 wide, 4 high
    struct Case {
        Engine::Vec3 tile;
        Engine::Vec3 camera;
    };
    // The camera stays half a view away from the area's edges: x from -0.5 + 0.9 = 0.4 to 15 - 0.9
    // = 14.1, and y from -0.5 + 2 = 1.5 to 10 - 2 = 8. The first tile lies within these ranges and
    // is centred; the other two are held at their ends.
    for (const Case& c : {Case{{7.25f, 5.25f, 0.0f}, {7.25f, 5.25f, -10.0f}},     // centred
                          Case{{0.25f, 0.25f, 0.0f}, {0.4f, 1.5f, -10.0f}},       // the lower-left corner
                          Case{{14.25f, 9.25f, 0.0f}, {14.1f, 8.0f, -10.0f}}}) {  // the upper-right one
        w.grid->OnClickedTilePosition.Raise(c.tile);
        const Engine::Vec3 p = w.camera->Position();
        EXPECT_NEAR(p.x, c.camera.x, 1e-4f) << c.tile.x;
        EXPECT_NEAR(p.y, c.camera.y, 1e-4f) << c.tile.x;
        EXPECT_EQ(p.z, -10.0f);
        // The tile is in view.
        EXPECT_LE(std::abs(c.tile.x - p.x), 0.9f - 0.5f + 1e-4f);
        // Half the view less half a tile, so the tile is visible as a whole and not just its
        // centre.
        EXPECT_LE(std::abs(c.tile.y - p.y), 2.0f - 0.5f + 1e-4f);
    }
}

TEST(OrthoSizeFitterTest, UnsetPlaneLeavesTheCameraAsItIs) {
    CameraWorld w;
    w.AddFitter();
    w.harness.Frame();
    // No grid event was raised, so the plane has no limits to fit; both sizes keep the values
    // their components started with.
    EXPECT_FLOAT_EQ(w.camera->OrthographicSize(), 5.0f);
    EXPECT_FLOAT_EQ(w.pinch->MaxSize(), 10.0f);
}

}  // namespace
