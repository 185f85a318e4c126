#pragma once

#include "platform/ui/LayoutGroup.h"

namespace UI {

// Children in a row or a column with spacing. Controlling a child's size on an axis sets it from the
// child's min, preferred and flexible sizes; otherwise the child keeps its size and is only placed.
// Force-expand gives every child at least a flexible weight of 1 on that axis.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float s);
    bool ChildForceExpandWidth() const { return expandWidth_; }
    bool ChildForceExpandHeight() const { return expandHeight_; }
    bool ChildControlWidth() const { return controlWidth_; }
    bool ChildControlHeight() const { return controlHeight_; }
    void SetChildForceExpandWidth(bool on);
    void SetChildForceExpandHeight(bool on);
    void SetChildControlWidth(bool on);
    void SetChildControlHeight(bool on);

    float MinSize(int axis) override { return Calc(axis).min; }
    float PreferredSize(int axis) override { return Calc(axis).preferred; }
    float FlexibleSize(int axis) override { return Calc(axis).flexible; }
    void Arrange(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    struct Totals {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };
    struct ChildSizes {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };
    Totals Calc(int axis) const;
    ChildSizes SizesOf(Engine::Object& child, int axis) const;

    bool vertical_;
    float spacing_ = 0;
    bool expandWidth_ = true;
    bool expandHeight_ = true;
    bool controlWidth_ = true;
    bool controlHeight_ = true;
};

}  // namespace UI
