/*
 * Sizes and places children in a row or column, with one set of code for both directions and axes.
 * SizesOf turns one child into min, preferred and flexible sizes, Calc combines these into the
 * group's own totals, and Arrange shares the group's current rect among the children. Arrange
 * reads the rect as it stands, so the group's own size on that axis must be settled first.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/engine/Object.h"
#include "platform/ui/LayoutEngine.h"

namespace UI {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float s) { spacing_ = s; Changed(); }
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool on) { expandWidth_ = on; Changed(); }
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool on) { expandHeight_ = on; Changed(); }
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool on) { controlWidth_ = on; Changed(); }
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool on) { controlHeight_ = on; Changed(); }

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(Engine::Object& child, int axis) const {
    ChildSizes s;
    const bool control = axis == 0 ? controlWidth_ : controlHeight_;
    const bool expand = axis == 0 ? expandWidth_ : expandHeight_;
    if (!control) {
        // An uncontrolled child reports its present size as both min and preferred, so squeezing
        // the group never shrinks its slot.
        const Engine::Vec2 sd = child.Transform().SizeDelta();
        s.min = s.preferred = axis == 0 ? sd.x : sd.y;
    } else {
        s.min = LayoutEngine::MinSize(child, axis);
        // Preferred is kept at or above min because Arrange interpolates from min up to preferred.
        s.preferred = std::max(s.min, LayoutEngine::PreferredSize(child, axis));
        s.flexible = LayoutEngine::FlexibleSize(child, axis);
    }
    // This also applies to uncontrolled children: their slot grows, but they do not.
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

HorizontalOrVerticalLayoutGroup::Totals HorizontalOrVerticalLayoutGroup::Calc(int axis) const {
    const float padding = PaddingSum(axis);
    Totals t{padding, padding, 0};
    // True on the axis across the line (a row's height, a column's width), where the largest child
    // counts instead of the sum.
    const bool alongOther = vertical_ != (axis == 1);
    const auto children = LayoutChildren();
    for (Engine::Object* c : children) {
        const ChildSizes s = SizesOf(*c, axis);
        if (alongOther) {
            t.min = std::max(s.min + padding, t.min);
            t.preferred = std::max(s.preferred + padding, t.preferred);
            t.flexible = std::max(s.flexible, t.flexible);
        } else {
            t.min += s.min + spacing_;
            t.preferred += s.preferred + spacing_;
            t.flexible += s.flexible;
        }
    }
    // The loop added one spacing per child, but n children have only n - 1 gaps.
    if (!alongOther && !children.empty()) {
        t.min -= spacing_;
        t.preferred -= spacing_;
    }
    t.preferred = std::max(t.min, t.preferred);
    return t;
}

void HorizontalOrVerticalLayoutGroup::Arrange(int axis) {
    const Engine::Vec2 rect = Transform().Size();
    const float size = axis == 0 ? rect.x : rect.y;
    const bool control = axis == 0 ? controlWidth_ : controlHeight_;
    const bool alongOther = vertical_ != (axis == 1);
    const float alignment = AlignmentOnAxis(axis);
    const auto children = LayoutChildren();
    auto place = [&](Engine::Object& c, float pos, float childSize) {
        if (control) {
            SetChildAlongAxis(c, axis, pos, childSize);
        } else {
            const Engine::Vec2 sd = c.Transform().SizeDelta();
            // The child keeps its size and is aligned inside its slot: 60 wide in a slot of 100,
            // centred, it moves in by 20.
            SetChildAlongAxis(c, axis, pos + (childSize - (axis == 0 ? sd.x : sd.y)) * alignment);
        }
    };
    if (alongOther) {
        const float inner = size - PaddingSum(axis);
        for (Engine::Object* c : children) {
            const ChildSizes s = SizesOf(*c, axis);
            const float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            place(*c, StartOffset(axis, required), required);
        }
        return;
    }
    const Totals t = Calc(axis);
    const Padding p = GetPadding();
    float pos = axis == 0 ? p.left : p.top;
    float flexMultiplier = 0;
    const float surplus = size - t.preferred;
    if (surplus > 0) {
        if (t.flexible == 0) {
            // Nothing can grow, so the whole block is aligned. StartOffset adds the padding
            // itself, hence the subtraction here.
            pos = StartOffset(axis, t.preferred - PaddingSum(axis));
        } else {
            flexMultiplier = surplus / t.flexible;
        }
    }
    float lerp = 0;
    // Between min and preferred all children shrink by the same fraction: min 100, preferred 200
    // and size 150 give 0.5. Below min the fraction stays 0 and the children overflow. The test
    // avoids dividing by zero.
    if (t.min != t.preferred) lerp = std::clamp((size - t.min) / (t.preferred - t.min), 0.0f, 1.0f);
    for (Engine::Object* c : children) {
        const ChildSizes s = SizesOf(*c, axis);
        // Surplus is shared by flexible weight: 60 spare over weights 1 and 2 adds 20 and 40.
        const float childSize = s.min + (s.preferred - s.min) * lerp + s.flexible * flexMultiplier;
        place(*c, pos, childSize);
        pos += childSize + spacing_;
    }
}

}  // namespace UI
