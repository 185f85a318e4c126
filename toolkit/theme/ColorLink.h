#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/SpriteRenderer.h"
#include "toolkit/theme/StyleLink.h"

namespace TavTools::TavTheme {

// Colours a sprite renderer in the world (grid tiles) on its own object from the active theme. Without
// `overrideAlpha` the target keeps its current alpha, so a faded element stays faded across restyles.
class ColorLink : public StyleLink {
    ENGINE_COMPONENT(ColorLink)
public:
    bool overrideAlpha = false;

    void ApplyStyle() override;

protected:
    void OnCreate() override;

private:
    Engine::Ref<UI::SpriteRenderer> target_;
};

}  // namespace TavTools::TavTheme
