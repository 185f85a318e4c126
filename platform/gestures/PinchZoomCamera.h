#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/gestures/DragLimitPlane.h"
#include "platform/math/Vec2.h"

namespace UI {
class Camera;
}

namespace Gestures {

// Pans and zooms the camera on its object with touches 0 and 1 while enabled: one finger drags the world
// along (the point under the finger stays under it), two fingers zoom about their midpoint, the size
// scaled by the ratio of the distance when the second finger landed to the current one, kept between
// `MinSize` and `MaxSize` (the largest zoom-out). With a drag-limit plane the whole view stays inside the
// plane's limits (centred on an axis where the view is the larger).
class PinchZoomCamera : public Engine::Component {
    ENGINE_COMPONENT(PinchZoomCamera)
public:
    float MaxSize() const { return maxSize_; }
    void SetMaxSize(float size) { maxSize_ = size; }
    float MinSize() const { return minSize_; }
    void SetMinSize(float size) { minSize_ = size; }
    void SetPlane(DragLimitPlane* plane) { plane_ = plane; }
    DragLimitPlane* Plane() const { return plane_.Get(); }
    bool IsPinching() const { return pinching_; }

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    void ApplyClamp(UI::Camera& cam);

    float maxSize_ = 10.0f;
    float minSize_ = 1.0f;
    Engine::Ref<DragLimitPlane> plane_;
    bool dragging_ = false;
    bool pinching_ = false;
    Engine::Vec2 lastScreen_{};
    float startDistance_ = 0.0f;
    float startSize_ = 0.0f;
};

}  // namespace Gestures
