#pragma once

#include "platform/engine/Component.h"

namespace UI {

// Sizes its own rect on each axis to the minimum or preferred size of its content, in the layout step.
class ContentSizeFitter : public Engine::Component {
    ENGINE_COMPONENT(ContentSizeFitter)
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode HorizontalFit() const { return horizontal_; }
    FitMode VerticalFit() const { return vertical_; }
    void SetHorizontalFit(FitMode m);
    void SetVerticalFit(FitMode m);

private:
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace UI
