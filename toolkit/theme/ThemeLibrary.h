#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "toolkit/tavtools/SingletonPersistent.h"
#include "toolkit/theme/Theme.h"

namespace TavTools::TavTheme {

// The themes, the active one and the player's choice of it (the stored preference "theme"). One
// instance lives through scene changes and must exist before any style link starts; give it its themes
// when it is added (they are read when it is created).
class ThemeLibrary : public Tarvel::TavTools::SingletonPersistent<ThemeLibrary> {
    ENGINE_COMPONENT(ThemeLibrary)
public:
    static constexpr std::string_view PreferenceKey = "theme";
    static constexpr std::string_view DefaultThemeId = "light";

    ThemeLibrary() = default;
    explicit ThemeLibrary(std::vector<std::shared_ptr<Theme>> themeList) : themes(std::move(themeList)) {}

    // None until a theme was set.
    std::shared_ptr<Theme> activeTheme;
    std::vector<std::shared_ptr<Theme>> themes;

    // Raised on every successful SetTheme, also when the theme was already active. Listeners run in the
    // order they subscribed; style links subscribe when they start.
    Engine::Event<> OnThemeChanged;

    // The first theme with that id becomes active and is stored; an unknown id logs an error and
    // changes nothing.
    void SetTheme(std::string_view themeName);
    // The next theme of the list (the first one when the active theme is not in it).
    void ToggleTheme();

protected:
    void OnCreate() override;
};

}  // namespace TavTools::TavTheme
