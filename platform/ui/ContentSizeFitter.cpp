/*
 * Stores the fit modes and marks the world dirty on every call, even when the mode stays the same.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/engine/World.h"

namespace UI {

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
    horizontal_ = m;
    if (Engine::World* w = GetWorld()) w->MarkDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode m) {
    vertical_ = m;
    if (Engine::World* w = GetWorld()) w->MarkDirty();
}

}  // namespace UI
