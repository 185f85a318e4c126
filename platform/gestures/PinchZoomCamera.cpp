/*
 * Turns the state of touches 0 and 1 into camera moves, once per update. Two held touches take the
 * pinch branch, which sets size and position; otherwise touch 0 alone may drag. Both work from
 * differences between world points, with lastScreen_ as the shared reference, and both finish with
 * ApplyClamp.
 */
#include "platform/gestures/PinchZoomCamera.h"

#include <algorithm>

#include "platform/engine/Object.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Camera.h"

namespace Gestures {

namespace {
bool Down(Input::TouchPhase p) {
    return p == Input::TouchPhase::Began || p == Input::TouchPhase::Moved || p == Input::TouchPhase::Stationary;
}
}  // namespace

void PinchZoomCamera::OnDisable() {
    dragging_ = false;
    pinching_ = false;
}

void PinchZoomCamera::ApplyClamp(UI::Camera& cam) {
    if (DragLimitPlane* plane = plane_.Get()) {
        const Engine::Vec3 p = cam.Position();
        const float half = cam.OrthographicSize();
        // The orthographic size serves as half the view's height and the aspect turns it into half
        // the width, so a new size must be set before this runs.
        const Engine::Vec2 c = plane->ClampView({p.x, p.y}, {half * cam.Aspect(), half});
        if (c.x != p.x || c.y != p.y) cam.SetPosition({c.x, c.y, p.z});
    }
}

void PinchZoomCamera::OnUpdate() {
    Input::InputSystem* input = Input::InputSystem::Current();
    UI::Camera* cam = GetObject().GetComponent<UI::Camera>();
    if (!input || !cam) return;
    const auto t0 = input->Touch(0);
    const auto t1 = input->Touch(1);

    if (Down(t0.phase) && Down(t1.phase)) {
        const float distance = Engine::Vec2::Distance(t0.position, t1.position);
        const Engine::Vec2 mid = (t0.position + t1.position) * 0.5f;
        // The first pinch frame, or a newly landed finger, only records the baseline; zooming at
        // once would measure against an old distance.
        if (!pinching_ || t1.phase == Input::TouchPhase::Began || t0.phase == Input::TouchPhase::Began) {
            pinching_ = true;
            dragging_ = false;
            startDistance_ = std::max(distance, 1.0f);
            startSize_ = cam->OrthographicSize();
            lastScreen_ = mid;
            return;
        }
        const Engine::Vec3 before = cam->ScreenToWorldPoint(mid);
        // A start size of 5 with fingers going from 100 to 200 apart gives 2.5. The inner max
        // keeps the bounds in order, as std::clamp requires; a maximum below the minimum yields
        // the minimum.
        const float size = std::clamp(startSize_ * startDistance_ / std::max(distance, 1.0f), minSize_,
                                      std::max(minSize_, maxSize_));
        cam->SetOrthographicSize(size);
        // Keep the world point under the fingers' midpoint where it was, and follow the midpoint's move.
        const Engine::Vec3 after = cam->ScreenToWorldPoint(mid);
        const Engine::Vec3 prev = cam->ScreenToWorldPoint(lastScreen_);
        const Engine::Vec3 p = cam->Position();
        cam->SetPosition({p.x + (before.x - after.x) + (prev.x - after.x), p.y + (before.y - after.y) + (prev.y - after.y), p.z});
        lastScreen_ = mid;
        ApplyClamp(*cam);
        return;
    }
    if (pinching_) {
        // One finger stays after a pinch: it drags from where it is, without a jump.
        pinching_ = false;
        // If touch 0 was the one lifted, the remaining touch 1 does not drag.
        dragging_ = Down(t0.phase);
        lastScreen_ = t0.position;
        return;
    }
    if (t0.phase == Input::TouchPhase::Began) {
        dragging_ = true;
        lastScreen_ = t0.position;
        return;
    }
    // A held finger drags only after its Began was seen here or a pinch ended; after OnDisable it
    // needs a new start.
    if (dragging_ && Down(t0.phase)) {
        if (t0.position != lastScreen_) {
            const Engine::Vec3 a = cam->ScreenToWorldPoint(lastScreen_);
            const Engine::Vec3 b = cam->ScreenToWorldPoint(t0.position);
            const Engine::Vec3 p = cam->Position();
            cam->SetPosition({p.x + (a.x - b.x), p.y + (a.y - b.y), p.z});
            lastScreen_ = t0.position;
            ApplyClamp(*cam);
        }
        return;
    }
    dragging_ = false;
}

}  // namespace Gestures
