#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Vec2.h"

namespace Gestures {

// The area the pinch-zoom camera's centre may be dragged in: clamping on x and on y can be switched on
// separately, each between its minimum and maximum.
class DragLimitPlane : public Engine::Component {
    ENGINE_COMPONENT(DragLimitPlane)
public:
    bool ClampX() const { return clampX_; }
    bool ClampY() const { return clampY_; }
    void SetClampX(bool on) { clampX_ = on; }
    void SetClampY(bool on) { clampY_ = on; }
    float MinX() const { return minX_; }
    float MaxX() const { return maxX_; }
    float MinY() const { return minY_; }
    float MaxY() const { return maxY_; }
    void SetMinX(float v) { minX_ = v; }
    void SetMaxX(float v) { maxX_ = v; }
    void SetMinY(float v) { minY_ = v; }
    void SetMaxY(float v) { maxY_ = v; }

    // The point kept inside the enabled limits (a minimum above its maximum pins to the minimum).
    Engine::Vec2 Clamp(Engine::Vec2 p) const;
    // The centre of a view of these half extents, moved so that the whole view stays inside the enabled
    // limits; on an axis where the view is as large as the limits or larger, the view is centred on them.
    Engine::Vec2 ClampView(Engine::Vec2 centre, Engine::Vec2 halfExtents) const;
    // Whether a view of these half extents shows the limits of that axis whole; an axis without limits
    // is never shown whole.
    bool CoversX(float halfWidth) const;
    bool CoversY(float halfHeight) const;

private:
    bool clampX_ = false;
    bool clampY_ = false;
    float minX_ = 0;
    float maxX_ = 0;
    float minY_ = 0;
    float maxY_ = 0;
};

}  // namespace Gestures
