/*
 * Provides a headless world with a light and a dark theme for the theme tests. Tests act through
 * the harness and the library, and compare targets with the colour constants, which differ between
 * the themes so that a switch shows.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/support/Harness.h"
#include "toolkit/theme/Theme.h"
#include "toolkit/theme/ThemeLibrary.h"

namespace ThemeTests {

// Fills only the id and the colours; a test that needs sprites adds them itself.
inline std::shared_ptr<TavTools::TavTheme::Theme> MakeTheme(
    std::string id, std::vector<TavTools::TavTheme::KeyValue<Engine::Color>> colors) {
    auto theme = std::make_shared<TavTools::TavTheme::Theme>();
    theme->themeId = std::move(id);
    theme->colors = std::move(colors);
    return theme;
}

inline const Engine::Color kLightBack{1.0f, 1.0f, 1.0f, 1.0f};
inline const Engine::Color kDarkBack{0.1f, 0.1f, 0.1f, 1.0f};
inline const Engine::Color kLightText{0.0f, 0.0f, 0.2f, 1.0f};
inline const Engine::Color kDarkText{0.9f, 0.9f, 0.8f, 1.0f};

// A headless world (fresh preferences) with a theme library holding "light" and "dark", each mapping "back" and "text".
class ThemeWorld {
public:
    // The light theme comes first, and tests expect it to be current until they call SetTheme.
    ThemeWorld() {
        themes = {MakeTheme("light", {{"back", kLightBack}, {"text", kLightText}}),
                  MakeTheme("dark", {{"back", kDarkBack}, {"text", kDarkText}})};
        library = &harness.World().CreateObject("ThemeLibrary").AddComponent<TavTools::TavTheme::ThemeLibrary>(themes);
    }
    TestSupport::Harness harness;
    std::vector<std::shared_ptr<TavTools::TavTheme::Theme>> themes;
    // Owned by the world, so valid only as long as the harness.
    TavTools::TavTheme::ThemeLibrary* library = nullptr;
};

}  // namespace ThemeTests
