/*
 * Toggling the mask marks its world dirty, so the next frame reconsiders the clipping.
 */
#include "platform/ui/RectMask.h"

#include "platform/engine/World.h"

namespace UI {

void RectMask::OnEnable() {
    if (Engine::World* w = GetWorld()) w->MarkDirty();
}

void RectMask::OnDisable() {
    if (Engine::World* w = GetWorld()) w->MarkDirty();
}

}  // namespace UI
