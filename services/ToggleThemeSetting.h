#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "toolkit/theme/StyleLink.h"

// The light and dark theme buttons: the selected one takes "popup_panel_toggle_selected", the other
// "popup_panel_toggle_normal", from the end of the frame in which it starts and after each `ChangeTheme`.
class ToggleThemeSetting : public Engine::Component {
    ENGINE_COMPONENT(ToggleThemeSetting)
public:
    Engine::Ref<TavTools::TavTheme::StyleLink> dayColorLink;
    Engine::Ref<TavTools::TavTheme::StyleLink> nightColorLink;

    void ChangeTheme(std::string_view themeId);
    Engine::Routine UpdateToggles(std::string toggleId);

protected:
    void OnStart() override;
};
