#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "toolkit/theme/StyleLink.h"

namespace TavTools::TavTheme {

// Gives the interface image on its own object the active theme's sprite (none for a missing key).
class UISpriteLink : public StyleLink {
    ENGINE_COMPONENT(UISpriteLink)
public:
    void ApplyStyle() override;

protected:
    void OnCreate() override;

private:
    Engine::Ref<UI::Image> target_;
};

}  // namespace TavTools::TavTheme
