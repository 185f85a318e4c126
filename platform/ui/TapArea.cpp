/*
 * Hit-tests in local space, so the area follows its object's transform.
 */
#include "platform/ui/TapArea.h"

#include "platform/engine/Object.h"

namespace UI {

bool TapArea::HitWorld(Engine::Vec2 worldPoint) const {
    return LocalArea().Contains(Transform().WorldToLocal(worldPoint));
}

}  // namespace UI
