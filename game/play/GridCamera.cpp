/*
 * Turns raw touches into a target position and a zoom, then eases the camera toward the target
 * each frame. Every frame runs the pan, the pinch and the follow step in that order: the first two
 * move the target, set the view size and mark the touch as not a tap, and the follow step reads
 * that mark when the finger lifts. Each new target is clamped to the grid with the view size of
 * that moment.
 */
#include "game/play/GridCamera.h"

#include "platform/engine/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/math/SmoothDamp.h"

namespace {

constexpr float CameraZ = -10.0f;

// When the range is empty (the grid narrower than the view) every value pins to the lower limit, from
// either side, so the camera does not jump between the two limits.
float Clamp(float v, float low, float high) {
    if (v > high) v = high;
    return v < low ? low : v;
}

}  // namespace

void GridCamera::OnStart() {
    if (!mainCamera) mainCamera = GetObject().GetComponent<UI::Camera>();
    if (mainCamera) baseZoom_ = mainCamera->OrthographicSize();
    const Engine::Vec3 p = Transform().WorldPosition();
    targetPosition_ = {p.x, p.y, CameraZ};
    if (Input::InputSystem* input = Input::InputSystem::Current()) input->EnableFingerTracking();
    touch0Position_ = Input::InputAction("<Touchscreen>/touch0/position");
    touch0Phase_ = Input::InputAction("<Touchscreen>/touch0/phase");
    touch1Position_ = Input::InputAction("<Touchscreen>/touch1/position");
    touch1Phase_ = Input::InputAction("<Touchscreen>/touch1/phase");
    touch0Position_.Enable();
    touch0Phase_.Enable();
    touch1Position_.Enable();
    touch1Phase_.Enable();
}

void GridCamera::OnDestroy() {
    // Before the start neither the actions nor finger tracking were switched on, so there is
    // nothing to undo.
    if (!IsStarted()) return;
    touch0Position_.Disable();
    touch0Phase_.Disable();
    touch1Position_.Disable();
    touch1Phase_.Disable();
    if (Input::InputSystem* input = Input::InputSystem::Current()) input->DisableFingerTracking();
}

void GridCamera::OnUpdate() {
    if (!mainCamera) return;
    HandlePan();
    HandlePinch();
    FollowTarget();
}

// Sets only the target; FollowTarget does the moving over the next frames.
void GridCamera::TargetCell(Engine::Vec3 worldPosition) { targetPosition_ = ClampToGrid(worldPosition); }

void GridCamera::HandlePan() {
    using Input::TouchPhase;
    const TouchPhase phase0 = touch0Phase_.ReadTouchPhase();
    const TouchPhase phase1 = touch1Phase_.ReadTouchPhase();
    if (phase0 == TouchPhase::Began && phase1 == TouchPhase::None) {
        isDragging_ = true;
        skipTapRecentre_ = false;
        lastTouchPosition_ = touch0Position_.ReadVector2();
    } else if (phase1 == TouchPhase::None && phase0 == TouchPhase::Moved && isDragging_) {
        const Engine::Vec2 p = touch0Position_.ReadVector2();
        const float pixelHeight = mainCamera->PixelHeight();
        if (pixelHeight > 0.0f) {
            const Engine::Vec2 step =
                (p - lastTouchPosition_) * (Engine::Time::DeltaTime() * mainCamera->OrthographicSize() / pixelHeight);
            // The camera moves against the finger, so the grid appears to follow it.
            targetPosition_.x -= step.x;
            targetPosition_.y -= step.y;
        }
        targetPosition_ = ClampToGrid(targetPosition_);
        lastTouchPosition_ = p;
        skipTapRecentre_ = true;
    } else if (phase1 == TouchPhase::None && phase0 == TouchPhase::Stationary && isDragging_) {
        // A finger held still for a frame is still dragging.
    } else {
        isDragging_ = false;
    }
}

void GridCamera::HandlePinch() {
    Input::InputSystem* input = Input::InputSystem::Current();
    if (!input || input->ActiveFingerCount() < 2) {
        // With fewer than two fingers the current size is kept as the base, so the next pinch
        // starts from what is on screen.
        baseZoom_ = mainCamera->OrthographicSize();
        return;
    }
    const Engine::Vec2 p0 = touch0Position_.ReadVector2();
    const Engine::Vec2 p1 = touch1Position_.ReadVector2();
    // The pinch is measured from the distance when its second finger landed.
    if (touch0Phase_.ReadTouchPhase() == Input::TouchPhase::Began ||
        touch1Phase_.ReadTouchPhase() == Input::TouchPhase::Began)
        pinchStartVector_ = p1 - p0;
    skipTapRecentre_ = true;
    // Fingers closing from 200 to 190 pixels at a base of 3 and a speed of 0.1 give 3 + 10 * 0.1 =
    // 4, a wider view; spreading them zooms in.
    float size = baseZoom_ + (pinchStartVector_.Length() - Engine::Vec2::Distance(p0, p1)) * zoomSpeed;
    if (size < minZoom) {
        size = minZoom;
    } else if (size > maxZoom) {
        size = maxZoom;
    }
    mainCamera->SetOrthographicSize(size);
}

void GridCamera::FollowTarget() {
    const Input::TouchPhase phase0 = touch0Phase_.ReadTouchPhase();
    if (phase0 == Input::TouchPhase::Ended) {
        // The end of a pan or pinch only clears the mark; an unmarked lift is a tap and recentres
        // the view on the point under it.
        if (skipTapRecentre_) {
            skipTapRecentre_ = false;
        } else {
            const Engine::Vec3 under = mainCamera->ScreenToWorldPoint(touch0Position_.ReadVector2());
            targetPosition_ = ClampToGrid({under.x, under.y, CameraZ});
        }
    } else if (phase0 == Input::TouchPhase::Canceled) {
        skipTapRecentre_ = false;
    }
    // velocity_ carries the speed from frame to frame; resetting it in between would make the
    // motion jerk.
    mainCamera->SetPosition(
        Engine::SmoothDamp(mainCamera->Position(), targetPosition_, velocity_, smoothTime, Engine::Time::DeltaTime()));
}

Engine::Vec3 GridCamera::ClampToGrid(Engine::Vec3 p) const {
    const Engine::Vec3 g = gridTransform ? gridTransform->Transform().WorldPosition() : Engine::Vec3{};
    const float o = mainCamera ? mainCamera->OrthographicSize() : 0.0f;
    const float a = mainCamera ? mainCamera->Aspect() : 1.0f;
    const float e = elasticEffect;
    // The limits keep the view's edges inside the grid: a grid 10 wide centred on 0, a half view
    // of 2 and an elasticEffect of 0.2 allow -2.8 to 2.8.
    const float x = Clamp(p.x, g.x - gridSize.x / 2 + a * o + e, g.x + gridSize.x / 2 - a * o - e);
    const float y = Clamp(p.y, g.y - gridSize.y / 2 + o + e, g.y + gridSize.y / 2 - o - e);
    return {x, y, CameraZ};
}
