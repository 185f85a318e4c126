/*
 * Checks which theme the library starts with, how a switch is stored under the "theme" preference
 * and announced, and what happens to a second library. The tests drive it through a ThemeWorld and
 * read the outcome from activeTheme, the preference and the calls of OnThemeChanged.
 */
#include <gtest/gtest.h>

#include "platform/app/Preferences.h"
#include "tests/toolkit/theme/ThemeFixture.h"

namespace {

using TavTools::TavTheme::ThemeLibrary;

TEST(ThemeLibraryTest, StartsWithTheStoredThemeOrLight) {
    {
        // The inner scope ends this world before the harness below is made, so the second library
        // does not meet a living first instance and get discarded.
        ThemeTests::ThemeWorld w;
        EXPECT_EQ(w.library->activeTheme->themeId, "light");
        EXPECT_EQ(Engine::Preferences::GetString("theme"), "light");
        EXPECT_EQ(ThemeLibrary::Instance(), w.library);
    }
    TestSupport::Harness h;
    // Written before the component is added, because the library reads the preference when it
    // starts; without it the result would be light.
    Engine::Preferences::SetString("theme", "dark");
    auto& lib = h.World().CreateObject("lib").AddComponent<ThemeLibrary>(
        std::vector{ThemeTests::MakeTheme("light", {}), ThemeTests::MakeTheme("dark", {})});
    EXPECT_EQ(lib.activeTheme->themeId, "dark");
}

TEST(ThemeLibraryTest, SetThemeStoresAndRaisesEvenWhenAlreadyActive) {
    ThemeTests::ThemeWorld w;
    int raised = 0;
    auto sub = w.library->OnThemeChanged.Add([&] { ++raised; });
    w.library->SetTheme("dark");
    w.library->SetTheme("dark");
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(w.library->activeTheme, w.themes[1]);
    EXPECT_EQ(Engine::Preferences::GetString("theme"), "dark");
}

TEST(ThemeLibraryTest, UnknownThemeLogsAndChangesNothing) {
    ThemeTests::ThemeWorld w;
    int raised = 0;
    auto sub = w.library->OnThemeChanged.Add([&] { ++raised; });
    w.library->SetTheme("sepia");
    EXPECT_TRUE(w.harness.Log().Contains("Theme sepia not found."));
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(w.library->activeTheme->themeId, "light");
    EXPECT_EQ(Engine::Preferences::GetString("theme"), "light");
}

TEST(ThemeLibraryTest, ToggleAlternatesAndPicksTheFirstWhenTheActiveOneIsNotListed) {
    ThemeTests::ThemeWorld w;
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        w.library->ToggleTheme();
        seen.push_back(w.library->activeTheme->themeId);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"dark", "light", "dark"}));
    // This theme is not in the library's list, so the toggle has no position to step on from and
    // takes the first entry, light.
    w.library->activeTheme = ThemeTests::MakeTheme("other", {});
    w.library->ToggleTheme();
    EXPECT_EQ(w.library->activeTheme->themeId, "light");
}

TEST(ThemeLibraryTest, ASecondLibraryIsDiscardedAndLeavesTheFirstAlone) {
    ThemeTests::ThemeWorld w;
    w.library->SetTheme("dark");
    auto& second = w.harness.World().CreateObject("again").AddComponent<ThemeLibrary>(w.themes);
    // The reference can be asked whether its target still exists, while second itself must not be
    // touched after the frame that destroys it.
    Engine::Ref<ThemeLibrary> duplicate = &second;
    w.harness.Frame();
    EXPECT_FALSE(duplicate.IsAlive());
    EXPECT_EQ(ThemeLibrary::Instance(), w.library);
    EXPECT_EQ(Engine::Preferences::GetString("theme"), "dark");
}

}  // namespace
