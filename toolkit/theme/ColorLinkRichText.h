#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/WorldLabel.h"
#include "toolkit/theme/StyleLink.h"

namespace TavTools::TavTheme {

// Colours a world-space label on its own object from the active theme. Without
// `overrideAlpha` the target keeps its current alpha, so a faded element stays faded across restyles.
class ColorLinkRichText : public StyleLink {
    ENGINE_COMPONENT(ColorLinkRichText)
public:
    bool overrideAlpha = true;

    void ApplyStyle() override;

protected:
    void OnCreate() override;

private:
    Engine::Ref<UI::WorldLabel> target_;
};

}  // namespace TavTools::TavTheme
