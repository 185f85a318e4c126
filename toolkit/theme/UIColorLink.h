#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"
#include "toolkit/theme/StyleLink.h"

namespace TavTools::TavTheme {

// Colours an interface graphic (image or label) on its own object from the active theme. Without
// `overrideAlpha` the target keeps its current alpha, so a faded element stays faded across restyles.
class UIColorLink : public StyleLink {
    ENGINE_COMPONENT(UIColorLink)
public:
    bool overrideAlpha = true;

    void ApplyStyle() override;

protected:
    void OnCreate() override;

private:
    Engine::Ref<UI::Graphic> target_;
};

}  // namespace TavTools::TavTheme
