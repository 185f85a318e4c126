#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace Engine {
class Object;
}

namespace UI {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

// Base of the layout groups: arranges the active children of its object (those not ignoring layout) in the
// layout step, one axis at a time (0 = x, 1 = y; widths first, so wrapped texts know theirs), and reports
// the sizes its children need. Children are placed from the parent's upper-left corner, anchored there.
class LayoutGroup : public Engine::Component {
public:
    Padding GetPadding() const { return padding_; }
    void SetPadding(Padding p);
    TextAnchor ChildAlignment() const { return alignment_; }
    void SetChildAlignment(TextAnchor a);

    virtual float MinSize(int axis) = 0;
    virtual float PreferredSize(int axis) = 0;
    virtual float FlexibleSize(int /*axis*/) { return 0; }
    virtual void Arrange(int axis) = 0;

    std::vector<Engine::Object*> LayoutChildren() const;
    // Places a child `pos` in from the parent's left (axis 0) or top (axis 1) edge; with a size, sets it.
    static void SetChildAlongAxis(Engine::Object& child, int axis, float pos, float size);
    static void SetChildAlongAxis(Engine::Object& child, int axis, float pos);

protected:
    void Changed();
    // Fraction of spare room put before the children on an axis by the alignment: 0, 0.5 or 1.
    float AlignmentOnAxis(int axis) const;
    float StartOffset(int axis, float requiredWithoutPadding) const;
    float PaddingSum(int axis) const { return axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom; }

private:
    Padding padding_{};
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace UI
