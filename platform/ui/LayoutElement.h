#pragma once

#include "platform/engine/Component.h"

namespace UI {

// Overrides the sizes that layout groups and size fitters read from an object; a negative value leaves the
// size to the object's own content (its layout group, label or image). `IgnoreLayout` takes the object out
// of its parent's layout group.
class LayoutElement : public Engine::Component {
    ENGINE_COMPONENT(LayoutElement)
public:
    float MinWidth() const { return minWidth_; }
    float MinHeight() const { return minHeight_; }
    float PreferredWidth() const { return preferredWidth_; }
    float PreferredHeight() const { return preferredHeight_; }
    float FlexibleWidth() const { return flexibleWidth_; }
    float FlexibleHeight() const { return flexibleHeight_; }
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetMinWidth(float v);
    void SetMinHeight(float v);
    void SetPreferredWidth(float v);
    void SetPreferredHeight(float v);
    void SetFlexibleWidth(float v);
    void SetFlexibleHeight(float v);
    void SetIgnoreLayout(bool ignore);

    float Min(int axis) const { return axis == 0 ? minWidth_ : minHeight_; }
    float Preferred(int axis) const { return axis == 0 ? preferredWidth_ : preferredHeight_; }
    float Flexible(int axis) const { return axis == 0 ? flexibleWidth_ : flexibleHeight_; }

private:
    void Changed();
    float minWidth_ = -1;
    float minHeight_ = -1;
    float preferredWidth_ = -1;
    float preferredHeight_ = -1;
    float flexibleWidth_ = -1;
    float flexibleHeight_ = -1;
    bool ignoreLayout_ = false;
};

}  // namespace UI
