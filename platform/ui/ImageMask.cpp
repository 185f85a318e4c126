/*
 * Marks the world dirty when the mask is enabled, disabled or its graphic is switched; without a
 * world the flag is just stored.
 */
#include "platform/ui/ImageMask.h"

#include "platform/engine/World.h"

namespace UI {

void ImageMask::SetShowMaskGraphic(bool show) {
    if (showMaskGraphic_ == show) return;
    showMaskGraphic_ = show;
    if (Engine::World* w = GetWorld()) w->MarkDirty();
}

void ImageMask::OnEnable() {
    if (Engine::World* w = GetWorld()) w->MarkDirty();
}

void ImageMask::OnDisable() {
    if (Engine::World* w = GetWorld()) w->MarkDirty();
}

}  // namespace UI
