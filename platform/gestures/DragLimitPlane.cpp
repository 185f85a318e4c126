#include "platform/gestures/DragLimitPlane.h"

#include <algorithm>

namespace Gestures {

Engine::Vec2 DragLimitPlane::Clamp(Engine::Vec2 p) const {
    if (clampX_) p.x = std::max(minX_, std::min(p.x, maxX_));
    if (clampY_) p.y = std::max(minY_, std::min(p.y, maxY_));
    return p;
}

}  // namespace Gestures
