/*
 * Checks the settings page through taps: what its switches write to the variable registry, how the
 * theme buttons change the active theme, and what the share and link buttons hand to the link
 * service. Four golden images cover its look. `SettingsWorld` installs a link recorder and seeds
 * two variables before it builds the page, so the starting state is known. The tests reach the
 * controls through the `Parts` that the build returns and read results from the registry, the
 * theme library or the recorder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "menus/screens/SettingsScreen.h"
#include "platform/services/FakeLinks.h"
#include "platform/variables/Registry.h"
#include "tests/menus/screens/ScreenFixture.h"
#include "toolkit/theme/StyleLink.h"
#include "toolkit/theme/ThemeLibrary.h"

namespace {

using Crossword::UI::SettingsScreen;
using Engine::DateTime;

// The settings page with the links recorded instead of opened.
struct SettingsWorld : ScreenTests::ScreenWorld {
    explicit SettingsWorld(std::string_view theme = "light", int width = 1080, int height = 1920)
        : ScreenWorld(theme, DateTime(2024, 5, 15, 10, 0, 0), width, height) {
        // Default member initialisers run before this body, so `links` already holds the recorder.
        Services::Links::SetCurrent(links);
        // Given before the page is built, so that it comes up with music off and battery saver on,
        // as the first test expects.
        Variables::Registry::Float(SettingsScreen::MusicVolume, 0.0f);
        Variables::Registry::Bool(SettingsScreen::BatterySaver, true);
        parts = SettingsScreen::Build(harness.World(), *page);
        Finish();
    }
    ~SettingsWorld() { Services::Links::SetCurrent(nullptr); }

    // Puts the day key first and the night key second, so one comparison shows both which choice
    // is selected and that the other is not.
    std::string ThemeKeys() const {
        return parts.theme->dayColorLink->ActiveStyleKey() + " " + parts.theme->nightColorLink->ActiveStyleKey();
    }

    std::shared_ptr<Services::FakeLinks> links = std::make_shared<Services::FakeLinks>();
    SettingsScreen::Parts parts;
};

TEST(SettingsScreen, SwitchesShowAndWriteThePlayersSettings) {
    SettingsWorld f;
    EXPECT_TRUE(f.parts.sound->IsOn());
    EXPECT_FALSE(f.parts.music->IsOn());
    EXPECT_TRUE(f.parts.vibration->IsOn());
    EXPECT_TRUE(f.parts.batterySaver->IsOn());
    EXPECT_TRUE(f.parts.notifications->IsOn());

    f.Tap(f.parts.sound->GetObject());
    EXPECT_FLOAT_EQ(Variables::Registry::Float(SettingsScreen::SfxVolume).Value(), 0.0f);
    // Music starts at 0, so there is no earlier level to return to; switching it on gives 0.5.
    f.Tap(f.parts.music->GetObject());
    EXPECT_FLOAT_EQ(Variables::Registry::Float(SettingsScreen::MusicVolume).Value(), 0.5f);
    f.Tap(f.parts.vibration->GetObject());
    EXPECT_FALSE(Variables::Registry::Bool(SettingsScreen::Haptics).Value());
    f.Tap(f.parts.batterySaver->GetObject());
    EXPECT_FALSE(Variables::Registry::Bool(SettingsScreen::BatterySaver).Value());
    f.Tap(f.parts.notifications->GetObject());
    EXPECT_FALSE(Variables::Registry::Bool(SettingsScreen::Notifications).Value());
    // The second tap on sound switches it back on, from the 0 written by the first tap to 0.5.
    f.Tap(f.parts.sound->GetObject());
    EXPECT_FLOAT_EQ(Variables::Registry::Float(SettingsScreen::SfxVolume).Value(), 0.5f);
}

TEST(SettingsScreen, TheThemeChoiceSwitchesTheThemeAndShowsWhichIsSelected) {
    SettingsWorld f;
    EXPECT_EQ(f.ThemeKeys(), "popup_panel_toggle_selected popup_panel_toggle_normal");
    f.Tap(*f.parts.darkTheme);
    EXPECT_EQ(TavTools::TavTheme::ThemeLibrary::Instance()->activeTheme->themeId, "dark");
    EXPECT_EQ(f.ThemeKeys(), "popup_panel_toggle_normal popup_panel_toggle_selected");
    f.Tap(*f.parts.lightTheme);
    EXPECT_EQ(TavTools::TavTheme::ThemeLibrary::Instance()->activeTheme->themeId, "light");
}

TEST(SettingsScreen, ShareSaysSoAndTheLinksOpen) {
    SettingsWorld f;
    f.Tap(*f.parts.shareButton);
    ASSERT_EQ(f.links->shared.size(), 1u);
    EXPECT_TRUE(f.parts.notice->ActiveSelf());
    // The extra 0.1 s puts the check clear of the moment at which the notice runs out.
    f.harness.Seconds(SettingsScreen::NoticeSeconds + 0.1);
    EXPECT_FALSE(f.parts.notice->ActiveSelf());

    f.Tap(*f.parts.contactButton);
    f.Tap(*f.parts.privacyButton);
    f.Tap(*f.parts.rateButton);
    // The recorder keeps the order of the taps: contact at 0, privacy at 1, rate at 2. The ASSERT
    // stops the test before a missing entry is indexed.
    ASSERT_EQ(f.links->opened.size(), 3u);
    // `rfind` with position 0 can match only at the start, so a result of 0 means "begins with".
    EXPECT_EQ(f.links->opened[0].rfind("mailto:", 0), 0u);
    EXPECT_EQ(f.links->opened[1], Crossword::SettingsManager::PrivacyPolicyUrl);
    EXPECT_EQ(f.links->opened[2].rfind("https://", 0), 0u);
    // 1.3.0 is the version set by ScreenWorld; the text after the dash is left open.
    EXPECT_EQ(f.parts.version->versionText->Text().rfind("v 1.3.0 - ", 0), 0u);
}

TEST(SettingsScreenGolden, Light) { SettingsWorld("light").ExpectGolden("settings_light.png"); }
TEST(SettingsScreenGolden, Dark) { SettingsWorld("dark").ExpectGolden("settings_dark.png"); }
// 540 by 960 is half of the default size in both directions, so the shape stays 9:16 and only the
// scale differs.
TEST(SettingsScreenGolden, SmallLight) { SettingsWorld("light", 540, 960).ExpectGolden("settings_light_540.png"); }
TEST(SettingsScreenGolden, SmallDark) { SettingsWorld("dark", 540, 960).ExpectGolden("settings_dark_540.png"); }

}  // namespace
