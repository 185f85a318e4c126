/*
 * Checks the small components behind the settings screen by their effects: volume variables
 * switched, links opened, text shared and theme buttons restyled. LinksFixture sends outgoing
 * links and shares to a recorder, while ThemeToggleFixture builds a light and a dark theme with a
 * day and a night button. Links, shares and volumes are checked right after the call, but button
 * styles follow a theme change only at the end of the frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/app/Application.h"
#include "platform/services/FakeLinks.h"
#include "platform/ui/Image.h"
#include "platform/variables/Registry.h"
#include "services/ContactManager.h"
#include "services/SettingsManager.h"
#include "services/SocialShareManager.h"
#include "services/ToggleThemeSetting.h"
#include "tests/support/Harness.h"
#include "toolkit/theme/ThemeLibrary.h"
#include "toolkit/theme/UIColorLink.h"

namespace {

using TavTools::TavTheme::Theme;
using TavTools::TavTheme::ThemeLibrary;
using TavTools::TavTheme::UIColorLink;

struct LinksFixture : ::testing::Test {
    LinksFixture() { Services::Links::SetCurrent(links); }
    ~LinksFixture() override {
        Services::Links::SetCurrent(nullptr);
        // Variables are looked up by name in a global registry, so values left here would leak
        // into later tests.
        Variables::Registry::Reset();
    }
    TestSupport::Harness h;
    std::shared_ptr<Services::FakeLinks> links = std::make_shared<Services::FakeLinks>();
};

TEST_F(LinksFixture, VolumeSwitchesTurnAboveAHundredthOff) {
    struct Case {
        float before;
        float after;
    };
    // Only values strictly above 0.01 count as on: 0.02 switches to 0, whereas 0.01 counts as off
    // and switches on. Switching on gives a fixed 0.5, whatever the small value was before.
    for (const Case c : {Case{0.01f, 0.5f}, Case{0.02f, 0.0f}, Case{0.0f, 0.5f}, Case{0.5f, 0.0f}}) {
        auto& sfx = Variables::Registry::Float("sfx", c.before);
        auto& music = Variables::Registry::Float("music", c.before);
        // All cases share these two names, so the value is written explicitly; the initial value
        // passed above may not replace what the previous case left behind.
        sfx.SetValue(c.before);
        music.SetValue(c.before);
        auto& settings = h.World().CreateObject("Settings").AddComponent<Crossword::SettingsManager>();
        settings.sfxVolume = &sfx;
        settings.musicVolume = &music;
        settings.ToggleSound();
        settings.ToggleMusic();
        EXPECT_FLOAT_EQ(sfx.Value(), c.after) << c.before;
        EXPECT_FLOAT_EQ(music.Value(), c.after) << c.before;
    }
}

TEST_F(LinksFixture, PrivacyPageAndContactMailAreOpened) {
    Engine::Application::SetVersion("1.3.0");
    auto& o = h.World().CreateObject("Buttons");
    o.AddComponent<Crossword::SettingsManager>().OnClickPrivacyPolicy();
    o.AddComponent<ContactManager>().OnClickContactUs();
    ASSERT_EQ(links->opened.size(), 2u);
    EXPECT_EQ(links->opened[0], Crossword::SettingsManager::PrivacyPolicyUrl);
    // Spaces in the subject are percent-encoded, so it reads "[a 1.3.0]" at its end, with the
    // version set at the top of this test.
    EXPECT_EQ(links->opened[1], "mailto:" + std::string(ContactManager::ContactAddress) +
                                    "?subject=Dorlan%20Bulmaca%20ile%20ilgili%20[a%201.3.0]");
}

TEST_F(LinksFixture, ShareUsesTheDefaultsAndLogsTheResult) {
    links->shareResult = Services::ShareResultCode::Cancelled;
    // No RemoteConfigManager exists here, so text and link come from the built-in defaults. A
    // cancelled share is logged with its code like any other result.
    h.World().CreateObject("Share").AddComponent<SocialShareManager>().Share();
    ASSERT_EQ(links->shared.size(), 1u);
    EXPECT_EQ(links->shared[0].text,
              "Her gün 3 adet Dorlan Bulmaca! Hem de gazete bulmacası kalitesinde. Hemen indir:");
    EXPECT_EQ(links->shared[0].url, "https://bulmaca.example/indir");
    EXPECT_TRUE(h.Log().Contains("Share Sheet was closed. Result code: Cancelled"));
}

struct ThemeToggleFixture : ::testing::Test {
    ThemeToggleFixture() {
        auto light = std::make_shared<Theme>();
        light->themeId = "light";
        auto dark = std::make_shared<Theme>();
        dark->themeId = "dark";
        // Light is listed first, and the tests expect it to be active before any theme has been
        // chosen.
        library = &h.World()
                       .CreateObject("ThemeLibrary")
                       .AddComponent<ThemeLibrary>(std::vector<std::shared_ptr<Theme>>{light, dark});
        day = &MakeButton("Day");
        night = &MakeButton("Night");
    }
    UIColorLink& MakeButton(const std::string& name) {
        auto& o = h.World().CreateObject(name);
        o.AddComponent<UI::Image>();
        return o.AddComponent<UIColorLink>();
    }
    // Both links must be assigned before the next frame, when the toggle starts and styles them.
    ToggleThemeSetting& MakeToggle() {
        auto& toggle = h.World().CreateObject("Toggle").AddComponent<ToggleThemeSetting>();
        toggle.dayColorLink = day;
        toggle.nightColorLink = night;
        return toggle;
    }
    TestSupport::Harness h;
    ThemeLibrary* library = nullptr;
    UIColorLink* day = nullptr;
    UIColorLink* night = nullptr;
};

TEST_F(ThemeToggleFixture, StartShowsTheActiveThemeAndChangeThemeSwitchesAtTheEndOfTheFrame) {
    // Gives the library a frame to set its active theme before the toggle starts and reads it.
    h.Frame();
    ASSERT_TRUE(library->activeTheme);
    EXPECT_EQ(library->activeTheme->themeId, "light");
    auto& toggle = MakeToggle();
    h.Frame();
    EXPECT_EQ(day->ActiveStyleKey(), "popup_panel_toggle_selected");
    EXPECT_EQ(night->ActiveStyleKey(), "popup_panel_toggle_normal");

    toggle.ChangeTheme("dark");
    // The library switches at once, but the buttons keep their old styles until the frame ends.
    // Code that reads a style right after ChangeTheme still sees the previous selection.
    EXPECT_EQ(library->activeTheme->themeId, "dark");
    EXPECT_EQ(day->ActiveStyleKey(), "popup_panel_toggle_selected");
    h.Frame();
    EXPECT_EQ(day->ActiveStyleKey(), "popup_panel_toggle_normal");
    EXPECT_EQ(night->ActiveStyleKey(), "popup_panel_toggle_selected");
}

TEST_F(ThemeToggleFixture, UnknownThemeLeavesBothNormal) {
    auto& toggle = MakeToggle();
    h.Frame();
    // No theme has this id, so neither button may claim to be selected, not even the one that was
    // selected before the call.
    toggle.ChangeTheme("sepia");
    h.Frame();
    EXPECT_EQ(day->ActiveStyleKey(), "popup_panel_toggle_normal");
    EXPECT_EQ(night->ActiveStyleKey(), "popup_panel_toggle_normal");
}

}  // namespace
