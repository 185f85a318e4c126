/*
 * Restores the stored theme at creation and switches themes on request; both ways end in SetTheme.
 */
#include "toolkit/theme/ThemeLibrary.h"

#include <string>

#include "platform/app/Preferences.h"
#include "platform/log/Log.h"

namespace TavTools::TavTheme {

void ThemeLibrary::OnCreate() {
    // Runs first because it sets the instance that the next line compares with.
    SingletonPersistent::OnCreate();
    if (Instance() != this) return;  // a duplicate, destroyed at the end of the frame
    SetTheme(Engine::Preferences::GetString(PreferenceKey, DefaultThemeId));
}

void ThemeLibrary::SetTheme(std::string_view themeName) {
    for (const std::shared_ptr<Theme>& theme : themes) {
        if (!theme || theme->themeId != themeName) continue;
        // Assigned before the event is raised, since style links read activeTheme while handling
        // it.
        activeTheme = theme;
        Engine::Preferences::SetString(PreferenceKey, themeName);
        OnThemeChanged.Raise();
        return;
    }
    Engine::Log::Error("Theme " + std::string(themeName) + " not found.");
}

void ThemeLibrary::ToggleTheme() {
    if (themes.empty()) return;
    std::size_t next = 0;
    for (std::size_t i = 0; i < themes.size(); ++i) {
        if (activeTheme && themes[i] == activeTheme) {
            // With three themes and the last one active, (2 + 1) % 3 wraps to 0; without a match
            // next stays 0.
            next = (i + 1) % themes.size();
            break;
        }
    }
    if (themes[next]) SetTheme(themes[next]->themeId);
}

}  // namespace TavTools::TavTheme
