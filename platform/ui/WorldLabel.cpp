/*
 * Gives a label defaults sized for world units and marks it dirty when its sorting layer or order
 * really changes.
 */
#include "platform/ui/WorldLabel.h"

namespace UI {

WorldLabel::WorldLabel() {
    SetFontSize(0.3f);
    SetFontSizeRange(0.05f, 0.5f);
    SetRaycastTarget(false);
}

void WorldLabel::SetSortingLayerName(std::string_view layer) {
    if (layer_ == layer) return;
    layer_.assign(layer);
    SetDirty();
}

void WorldLabel::SetSortingOrder(int order) {
    if (order_ == order) return;
    order_ = order;
    SetDirty();
}

}  // namespace UI
