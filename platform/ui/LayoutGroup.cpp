/*
 * Holds what layout groups share: picking the children that take part, placing one child on one
 * axis, and turning alignment and padding into a start position. Derived groups call these from
 * Arrange; changes of padding or alignment mark the world dirty.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/LayoutElement.h"

namespace UI {

void LayoutGroup::Changed() {
    if (Engine::World* w = GetWorld()) w->MarkDirty();
}

void LayoutGroup::SetPadding(Padding p) {
    padding_ = p;
    Changed();
}

void LayoutGroup::SetChildAlignment(TextAnchor a) {
    alignment_ = a;
    Changed();
}

std::vector<Engine::Object*> LayoutGroup::LayoutChildren() const {
    std::vector<Engine::Object*> out;
    for (const auto& child : GetObject().Children()) {
        if (!child->ActiveSelf()) continue;
        // The ignore flag counts only while its element is enabled.
        if (const LayoutElement* e = child->GetComponent<LayoutElement>(); e && e->Enabled() && e->IgnoreLayout()) continue;
        out.push_back(child.get());
    }
    return out;
}

// Pins both anchors to the parent's left or top edge, so size delta becomes the actual size. Y
// grows upward, hence the negative sign: pos 10, size 40 and pivot 0.5 give x 30 or y -30. The
// other axis is left alone.
void LayoutGroup::SetChildAlongAxis(Engine::Object& child, int axis, float pos, float size) {
    Engine::RectTransform& t = child.Transform();
    Engine::Vec2 amin = t.AnchorMin(), amax = t.AnchorMax(), ap = t.AnchoredPosition(), sd = t.SizeDelta();
    const Engine::Vec2 pivot = t.Pivot();
    if (axis == 0) {
        amin.x = amax.x = 0.0f;
        sd.x = size;
        ap.x = pos + size * pivot.x;
    } else {
        amin.y = amax.y = 1.0f;
        sd.y = size;
        ap.y = -pos - size * (1.0f - pivot.y);
    }
    // Writing only real differences leaves a settled child's transform untouched.
    if (amin != t.AnchorMin() || amax != t.AnchorMax()) t.SetAnchors(amin, amax);
    if (sd != t.SizeDelta()) t.SetSizeDelta(sd);
    if (ap != t.AnchoredPosition()) t.SetAnchoredPosition(ap);
}

void LayoutGroup::SetChildAlongAxis(Engine::Object& child, int axis, float pos) {
    const Engine::Vec2 sd = child.Transform().SizeDelta();
    SetChildAlongAxis(child, axis, pos, axis == 0 ? sd.x : sd.y);
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // Relies on the enum's order, three per row: MiddleRight is 5, so 5 % 3 = 2 gives 1.0 across
    // and 5 / 3 = 1 gives 0.5 down.
    const int a = static_cast<int>(alignment_);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    const float required = requiredWithoutPadding + PaddingSum(axis);
    const Engine::Vec2 size = Transform().Size();
    const float available = axis == 0 ? size.x : size.y;
    // Spare room may be negative: needing 140 in 100, centred, starts 20 before the padding edge,
    // so the overflow spills evenly.
    return (axis == 0 ? padding_.left : padding_.top) + (available - required) * AlignmentOnAxis(axis);
}

}  // namespace UI
