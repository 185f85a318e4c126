/*
 * Drives a camera by queued finger input and checks where it ends up. Each test builds its own
 * world and screen, queues touches, runs a frame so that they take effect, then reads the camera's
 * position or size. Touch points are screen pixels, while the camera and the limit plane work in
 * world units, so the expected values rest on the scale set by the fixture. The last test calls
 * the plane's clamp directly, with no world.
 */
#include <gtest/gtest.h>

#include "platform/gestures/PinchZoomCamera.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"
#include "tests/support/Harness.h"

namespace {

// The raw pointers refer to components that live in the harness's world, so they are good only as
// long as h. Members are destroyed in reverse order, so input is released before h.
struct CameraFixture {
    CameraFixture() {
        UI::Screen::SetSize(1000, 2000);
        input = Input::InputSystem::Install(h.World());
        Engine::Object& o = h.World().CreateObject("Main Camera");
        camera = &o.AddComponent<UI::Camera>();
        camera->SetPosition({5, 5, -10});
        camera->SetOrthographicSize(5);  // 200 px per unit
        pinch = &o.AddComponent<Gestures::PinchZoomCamera>();
        pinch->SetMaxSize(8);
        pinch->SetMinSize(2);
        plane = &h.World().CreateObject("Plane").AddComponent<Gestures::DragLimitPlane>();
        h.Frame();
    }
    TestSupport::Harness h;
    std::shared_ptr<Input::InputSystem> input;
    UI::Camera* camera = nullptr;
    Gestures::PinchZoomCamera* pinch = nullptr;
    Gestures::DragLimitPlane* plane = nullptr;
};

TEST(PinchZoomCamera, OneFingerDragsTheWorldAlong) {
    CameraFixture f;
    f.input->FingerDown(0, {500, 1000});
    f.h.Frame();
    f.input->FingerMove(0, {300, 1000});  // 200 px left = 1 unit: the camera moves right
    f.h.Frame();
    EXPECT_FLOAT_EQ(f.camera->Position().x, 6.0f);
    EXPECT_FLOAT_EQ(f.camera->Position().z, -10.0f);
}

// The fingers start 200 px apart at size 5. At 400 px the size is 5 * 200 / 400 = 2.5; at 20 px it
// would be 5 * 200 / 20 = 50, which the maximum of 8 cuts off.
TEST(PinchZoomCamera, TwoFingersZoomFromTheDistanceWhenTheSecondLandsWithinLimits) {
    CameraFixture f;
    f.input->FingerDown(0, {400, 1000});
    f.input->FingerDown(1, {600, 1000});
    f.h.Frame();
    f.input->FingerMove(0, {300, 1000});
    f.input->FingerMove(1, {700, 1000});  // twice the distance: half the size
    f.h.Frame();
    EXPECT_FLOAT_EQ(f.camera->OrthographicSize(), 2.5f);
    f.input->FingerMove(0, {490, 1000});
    f.input->FingerMove(1, {510, 1000});  // a tenth of the distance: would be 50, kept at the largest
    f.h.Frame();
    EXPECT_FLOAT_EQ(f.camera->OrthographicSize(), 8.0f);
    EXPECT_NEAR(f.camera->Position().x, 5.0f, 1e-4f);  // zoomed about the fingers' midpoint, the centre
}

TEST(PinchZoomCamera, PlaneKeepsTheWholeViewInsideAndDisabledCameraStays) {
    CameraFixture f;
    // The view is 5 units wide: its centre may go from 2 to 3.
    f.plane->SetClampX(true);
    // The plane is 6 units wide and half the view is 2.5, so the centre may lie from -0.5 + 2.5 =
    // 2 to 5.5 - 2.5 = 3.
    f.plane->SetMinX(-0.5f);
    f.plane->SetMaxX(5.5f);
    f.pinch->SetPlane(f.plane);
    f.input->FingerDown(0, {500, 1000});
    f.h.Frame();
    f.input->FingerMove(0, {0, 1000});
    f.h.Frame();
    EXPECT_FLOAT_EQ(f.camera->Position().x, 3.0f);
    f.input->FingerUp(0, {0, 1000});
    f.h.Frame();

    // If enabled, this 400 px drag to the right would pull the camera left, away from 3.
    f.pinch->SetEnabled(false);
    f.input->FingerDown(0, {500, 1000});
    f.h.Frame();
    f.input->FingerMove(0, {900, 1000});
    f.h.Frame();
    EXPECT_FLOAT_EQ(f.camera->Position().x, 3.0f);
    f.input->FingerUp(0, {900, 1000});
    f.h.Frame();

    // A plane narrower than the view: the view stays centred on it.
    f.pinch->SetEnabled(true);
    // The plane now runs from -0.5 to 3.5, 4 units against a view of 5. No centre satisfies both
    // edges, so the middle, 1.5, is used.
    f.plane->SetMaxX(3.5f);
    f.input->FingerDown(0, {500, 1000});
    f.h.Frame();
    f.input->FingerMove(0, {100, 1000});
    f.h.Frame();
    EXPECT_FLOAT_EQ(f.camera->Position().x, 1.5f);
}

TEST(DragLimitPlane, ClampsOnlyTheSwitchedAxes) {
    Gestures::DragLimitPlane p;
    p.SetMinX(-0.5f);
    p.SetMaxX(15);
    p.SetMinY(-0.5f);
    p.SetMaxY(10);
    EXPECT_EQ(p.Clamp({20, 20}), (Engine::Vec2{20, 20}));
    p.SetClampX(true);
    EXPECT_EQ(p.Clamp({20, 20}), (Engine::Vec2{15, 20}));
    p.SetClampY(true);
    EXPECT_EQ(p.Clamp({-3, 20}), (Engine::Vec2{-0.5f, 10}));
}

}  // namespace
