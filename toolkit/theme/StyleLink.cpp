/*
 * Holds the restyling path the concrete links share: a new key, a found target or a theme change
 * leads to Restyle, which records the active theme and calls the subclass's ApplyStyle.
 */
#include "toolkit/theme/StyleLink.h"

#include "toolkit/theme/ThemeLibrary.h"

namespace TavTools::TavTheme {

void StyleLink::SetActiveStyleKey(std::string_view key) {
    if (key.empty() || key == activeStyleKey_) return;
    activeStyleKey_.assign(key);
    Restyle();
}

void StyleLink::Restyle() {
    styledWith_ = ActiveTheme();
    ApplyStyle();
}

void StyleLink::OnStart() {
    if (useDefaultStyleKey) SetActiveStyleKey(defaultStyleKey);
    // Until now no theme change reached this link.
    if (!activeStyleKey_.empty() && styledWith_ != ActiveTheme()) Restyle();
    // The only place that subscribes, hence the library has to exist by now.
    if (ThemeLibrary* library = ThemeLibrary::Instance())
        themeChanged_ = library->OnThemeChanged.Add([this] { Restyle(); });
}

void StyleLink::OnDestroy() { themeChanged_.Remove(); }

void StyleLink::TargetFound() {
    // Does not compare themes: a key set before the target existed has already recorded the theme,
    // though ApplyStyle had no target to style.
    if (!activeStyleKey_.empty()) Restyle();
}

const Theme* StyleLink::ActiveTheme() const {
    const ThemeLibrary* library = ThemeLibrary::Instance();
    return library ? library->activeTheme.get() : nullptr;
}

std::optional<Engine::Color> StyleLink::ActiveColor() const {
    const Theme* theme = ActiveTheme();
    if (!theme || activeStyleKey_.empty()) return std::nullopt;
    return theme->GetColor(activeStyleKey_);
}

std::optional<Theme::SpritePtr> StyleLink::ActiveSprite() const {
    const Theme* theme = ActiveTheme();
    if (!theme || activeStyleKey_.empty()) return std::nullopt;
    return theme->GetSprite(activeStyleKey_);
}

}  // namespace TavTools::TavTheme
