/*
 * Drives the grid camera with simulated fingers and reads back its target position, its view size
 * and the place it glides to. The gesture tests put fingers down, move or lift them, and run
 * frames in between so that the camera sees each step. What a finger did decides the result: a
 * still one recentres, a moving one drags, two together zoom. The expected numbers rest on the
 * 1000 x 2000 screen, where a view of size 5 is 10 world units high and one pixel is 0.005 units.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/play/GridCamera.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"
#include "tests/support/Harness.h"

namespace {

// A camera of size 5 over a grid centred at the origin, on a 1000 x 2000 screen (aspect 0.5), frames of
// 0.02 s. The grid is large enough that nothing is clamped unless a test narrows it.
class GridCameraWorld {
public:
    GridCameraWorld() : harness(0.02) {
        UI::Screen::SetSize(1000, 2000);
        input = Input::InputSystem::Install(harness.World());
        gridObject = &harness.World().CreateObject("Grid");
        Engine::Object& cam = harness.World().CreateObject("Camera");
        camera = &cam.AddComponent<UI::Camera>();
        gridCamera = &cam.AddComponent<GridCamera>();
        gridCamera->gridTransform = gridObject;
        gridCamera->gridSize = {100.0f, 100.0f};
        // The first frame starts the component, so the grid object and its size are set before it.
        // Later changes to gridSize still count, because TargetCell reads it when called.
        harness.Frame();
    }

    // Declared first and so destroyed last: the input handle below is released while the harness
    // still exists.
    TestSupport::Harness harness;
    std::shared_ptr<Input::InputSystem> input;
    Engine::Object* gridObject = nullptr;
    UI::Camera* camera = nullptr;
    GridCamera* gridCamera = nullptr;
};

TEST(GridCameraTest, StartTakesItsCameraAndTracksFingersUntilDestroyed) {
    GridCameraWorld w;
    EXPECT_EQ(w.gridCamera->mainCamera.Get(), w.camera);
    EXPECT_EQ(w.gridCamera->TargetPosition(), (Engine::Vec3{0.0f, 0.0f, -10.0f}));
    EXPECT_TRUE(w.input->FingerTracking());
    w.harness.World().Destroy(w.gridCamera->GetObject());
    // The check needs a frame after Destroy, and gridCamera must not be used from here on.
    w.harness.Frame();
    EXPECT_FALSE(w.input->FingerTracking());
}

TEST(GridCameraTest, OneFingerDragMovesTheTargetAgainstTheDragAndDoesNotRecentre) {
    GridCameraWorld w;
    w.input->FingerDown(0, {500.0f, 1000.0f});
    w.harness.Frame();
    w.input->FingerMove(0, {500.0f, 1100.0f});
    w.harness.Frame();
    // The finger went 100 px up, which is 0.5 world units, yet the target moves only 0.005, and
    // downwards.
    EXPECT_NEAR(w.gridCamera->TargetPosition().y, -0.005f, 1e-6f);
    EXPECT_NEAR(w.gridCamera->TargetPosition().x, 0.0f, 1e-6f);

    // A frame without movement keeps the drag going.
    w.harness.Frame();
    w.input->FingerMove(0, {400.0f, 1100.0f});
    w.harness.Frame();
    EXPECT_NEAR(w.gridCamera->TargetPosition().x, 0.005f, 1e-6f);

    // Lifting after a drag is no tap: a recentre on (400, 1100) would put the target near (-0.5,
    // 0.5).
    w.input->FingerUp(0, {400.0f, 1100.0f});
    w.harness.Frame();
    EXPECT_NEAR(w.gridCamera->TargetPosition().x, 0.005f, 1e-6f);
    EXPECT_NEAR(w.gridCamera->TargetPosition().y, -0.005f, 1e-6f);
}

TEST(GridCameraTest, TapRecentresOnThePointUnderTheFinger) {
    GridCameraWorld w;
    // 250 px right of and 200 px above the centre, at 0.005 units per pixel.
    w.input->FingerDown(0, {750.0f, 1200.0f});
    w.harness.Frame();
    w.input->FingerUp(0, {750.0f, 1200.0f});
    w.harness.Frame();
    EXPECT_NEAR(w.gridCamera->TargetPosition().x, 1.25f, 1e-4f);
    EXPECT_NEAR(w.gridCamera->TargetPosition().y, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(w.gridCamera->TargetPosition().z, -10.0f);

    // The target is already set, but the camera glides towards it, hence the three seconds and the
    // wider tolerance.
    w.harness.Seconds(3.0);
    EXPECT_NEAR(w.camera->Position().x, 1.25f, 1e-2f);
    EXPECT_NEAR(w.camera->Position().y, 1.0f, 1e-2f);
}

TEST(GridCameraTest, PinchZoomsFromTheDistanceWhenTheSecondFingerLanded) {
    struct Case {
        // Pixels between the fingers after the second one has moved; the first stays at x 400.
        float endDistance;
        float size;
    };
    // Starts 200 px apart at size 5 with 0.01 per pixel, limits 1 and 8.
    for (const Case& c : {Case{300.0f, 4.0f}, Case{100.0f, 6.0f}, Case{900.0f, 1.0f}, Case{0.0f, 7.0f}}) {
        GridCameraWorld w;
        w.gridCamera->zoomSpeed = 0.01f;
        w.gridCamera->maxZoom = 8.0f;
        w.gridCamera->minZoom = 1.0f;
        w.input->FingerDown(0, {400.0f, 1000.0f});
        w.input->FingerDown(1, {600.0f, 1000.0f});
        w.harness.Frame();
        EXPECT_FLOAT_EQ(w.camera->OrthographicSize(), 5.0f);
        // The size becomes 5 - (distance - 200) * 0.01: 300 px gives 4, 100 px gives 6, 0 px gives
        // 7. 900 px would give -2 and is held at the lower limit 1.
        w.input->FingerMove(1, {400.0f + c.endDistance, 1000.0f});
        w.harness.Frame();
        EXPECT_FLOAT_EQ(w.camera->OrthographicSize(), c.size) << c.endDistance;

        // Lifting the fingers after a pinch is no tap.
        const Engine::Vec3 target = w.gridCamera->TargetPosition();
        w.input->FingerUp(1, {400.0f + c.endDistance, 1000.0f});
        w.input->FingerUp(0, {400.0f, 1000.0f});
        w.harness.Frames(2);
        EXPECT_EQ(w.gridCamera->TargetPosition(), target);
        EXPECT_FLOAT_EQ(w.camera->OrthographicSize(), c.size);
    }
}

TEST(GridCameraTest, TargetCellIsClampedToTheGridWithTheLowerLimitWinning) {
    GridCameraWorld w;
    w.gridObject->Transform().SetWorldPosition({10.0f, 20.0f, 0.0f});
    w.gridCamera->gridSize = {20.0f, 30.0f};
    // x from 10 - 10 + 2.5 + 0.2 = 2.7 to 17.3; y from 20 - 15 + 5 + 0.2 = 10.2 to 29.8.
    w.gridCamera->TargetCell({0.0f, 100.0f, 3.0f});
    // x 0 is raised to 2.7 and y 100 cut to 29.8. The z passed in is ignored; the target keeps
    // -10.
    EXPECT_EQ(w.gridCamera->TargetPosition(), (Engine::Vec3{2.7f, 29.8f, -10.0f}));
    w.gridCamera->TargetCell({12.0f, 15.0f, 0.0f});
    EXPECT_EQ(w.gridCamera->TargetPosition(), (Engine::Vec3{12.0f, 15.0f, -10.0f}));

    // A grid narrower than the view pins x to the lower limit: 10 - 2 + 2.7 = 10.7.
    w.gridCamera->gridSize = {4.0f, 30.0f};
    // The upper limit is now 10 + 2 - 2.7 = 9.3, below the lower one, so requests from both sides
    // must end at 10.7.
    w.gridCamera->TargetCell({100.0f, 15.0f, 0.0f});
    EXPECT_FLOAT_EQ(w.gridCamera->TargetPosition().x, 10.7f);
    w.gridCamera->TargetCell({-100.0f, 15.0f, 0.0f});
    EXPECT_FLOAT_EQ(w.gridCamera->TargetPosition().x, 10.7f);
}

}  // namespace
