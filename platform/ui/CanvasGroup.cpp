/*
 * Alpha is clamped before it is compared, so 1.5 on an opaque group requests no redraw.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/engine/World.h"

namespace UI {

void CanvasGroup::SetAlpha(float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (alpha_ == alpha) return;
    alpha_ = alpha;
    if (Engine::World* w = GetWorld()) w->MarkDirty();
}

}  // namespace UI
