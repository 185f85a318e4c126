#include <gtest/gtest.h>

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
        UI::Screen::SetSize(1080, 2400);
        Engine::Object& cam = harness.World().CreateObject("Camera");
        cam.Transform().SetWorldPosition({0.0f, 0.0f, -10.0f});
        camera = &cam.AddComponent<UI::Camera>();
        pinch = &cam.AddComponent<Gestures::PinchZoomCamera>();
        plane = &harness.World().CreateObject("Plane").AddComponent<Gestures::DragLimitPlane>();
        pinch->SetPlane(plane);
        Engine::Object& g = harness.World().CreateObject("Grid");
        grid = &g.AddComponent<Crossword::GridManager>();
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
    EXPECT_FLOAT_EQ(plane.MaxX(), 4.0f);
    EXPECT_FLOAT_EQ(plane.MaxY(), 4.0f);
}

TEST(GridCameraControllerTest, TileTapMovesTheCameraOverHalfASecondKeepingZ) {
    CameraWorld w;
    w.harness.Frame();
    w.grid->OnClickedTilePosition.Raise({3.25f, 2.25f, 0.0f});
    w.harness.Seconds(0.25);
    const Engine::Vec3 half = w.camera->Position();
    EXPECT_GT(half.x, 1.625f);  // an ease-out is past the middle at half time
    EXPECT_LT(half.x, 3.25f);
    w.harness.Seconds(0.26);
    EXPECT_EQ(w.camera->Position(), (Engine::Vec3{3.25f, 2.25f, -10.0f}));
}

TEST(GridCameraControllerTest, InstantMoveInactiveAndDisabled) {
    CameraWorld w;
    w.controller->instantMove = true;
    w.grid->OnClickedTilePosition.Raise({1.0f, 2.0f, 5.0f});
    EXPECT_EQ(w.camera->Position(), (Engine::Vec3{1.0f, 2.0f, -10.0f}));

    w.controller->isActive = false;
    w.grid->OnClickedTilePosition.Raise({4.0f, 4.0f, 0.0f});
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
    for (const Case& c :
         {Case{15.5f, 10.5f, 0.45f, 5.25f}, Case{4.0f, 10.0f, 0.5f, 4.0f}, Case{2.0f, 2.0f, 1.0f, 1.0f}})
        EXPECT_FLOAT_EQ(OrthoSizeFitter::CalculateOrthographicSize(c.width, c.height, c.aspect), c.size) << c.width;
}

TEST(OrthoSizeFitterTest, StartsFullyZoomedOutOverTheDragArea) {
    CameraWorld w;
    w.grid->OnGridGenerated.Raise();
    w.AddFitter();
    w.harness.Frame();
    EXPECT_FLOAT_EQ(w.pinch->MaxSize(), 5.25f);
    EXPECT_FLOAT_EQ(w.camera->OrthographicSize(), 5.25f);
}

TEST(OrthoSizeFitterTest, UnsetPlaneLeavesTheCameraAsItIs) {
    CameraWorld w;
    w.AddFitter();
    w.harness.Frame();
    EXPECT_FLOAT_EQ(w.camera->OrthographicSize(), 5.0f);
    EXPECT_FLOAT_EQ(w.pinch->MaxSize(), 10.0f);
}

}  // namespace
