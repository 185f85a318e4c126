/*
 * Fits a point or a whole view into limits that are switched on per axis. ClampView passes each
 * limited axis through ClampAxis, whose centring test matches the one in CoversX and CoversY, so
 * all three must keep the same slack.
 */
#include "platform/gestures/DragLimitPlane.h"

#include <algorithm>

namespace Gestures {

Engine::Vec2 DragLimitPlane::Clamp(Engine::Vec2 p) const {
    if (clampX_) p.x = std::max(minX_, std::min(p.x, maxX_));
    if (clampY_) p.y = std::max(minY_, std::min(p.y, maxY_));
    return p;
}

namespace {

// Rounding of the fitted size must not make a view that shows the whole area count as smaller.
constexpr float kCoverSlack = 1e-4f;

float ClampAxis(float centre, float half, float low, float high) {
    if (2.0f * half >= high - low - kCoverSlack) return (low + high) * 0.5f;
    // With limits 0 to 10 and a half size of 3, the centre may lie from 3 to 7: 9 becomes 7.
    return std::max(low + half, std::min(centre, high - half));
}

}  // namespace

Engine::Vec2 DragLimitPlane::ClampView(Engine::Vec2 centre, Engine::Vec2 halfExtents) const {
    if (clampX_) centre.x = ClampAxis(centre.x, halfExtents.x, minX_, maxX_);
    if (clampY_) centre.y = ClampAxis(centre.y, halfExtents.y, minY_, maxY_);
    return centre;
}

bool DragLimitPlane::CoversX(float halfWidth) const {
    return clampX_ && 2.0f * halfWidth >= maxX_ - minX_ - kCoverSlack;
}

bool DragLimitPlane::CoversY(float halfHeight) const {
    return clampY_ && 2.0f * halfHeight >= maxY_ - minY_ - kCoverSlack;
}

}  // namespace Gestures
