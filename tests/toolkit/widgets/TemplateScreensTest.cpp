/*
 * Tests the settings screen, which shows one of two icons for each setting, and a counter label.
 * SettingsWorld builds the screen with all its icons and runs one frame; Icons() then sums up the
 * three settings as a string in the order sound, music, haptic. A test can so check in one
 * comparison that a change touched its own pair and left the others alone.
 */
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "tests/toolkit/widgets/WidgetFixture.h"
#include "toolkit/widgets/SceneManagerArrivedCounting.h"
#include "toolkit/widgets/ScreenManagerSettings.h"

namespace {

using namespace WidgetTests;

struct SettingsWorld : WidgetWorld {
    SettingsWorld() {
        // The version belongs to the application, not to the world, so it is set before the screen
        // is built and reset in the destructor to keep it from reaching other tests.
        Engine::Application::SetVersion("1.2.3");
        Begin();
        Engine::Object& o = Make("Settings");
        screen = &o.AddComponent<ScreenManagerSettings>();
        auto icon = [&](const char* name) { return &Make(name, &o).AddComponent<UI::Image>(); };
        screen->soundImageOn = icon("SoundOn");
        screen->soundImageOff = icon("SoundOff");
        screen->musicImageOn = icon("MusicOn");
        screen->musicImageOff = icon("MusicOff");
        screen->hapticImageOn = icon("HapticOn");
        screen->hapticImageOff = icon("HapticOff");
        screen->versionText = &Make("Version", &o).AddComponent<UI::Label>();
        End();
        h.Frame();
    }
    ~SettingsWorld() { Engine::Application::Reset(); }
    // Which icon of each setting shows: "+" on, "-" off, "?" both or neither.
    std::string Icons() const {
        std::string out;
        for (auto [on, off] : {std::pair{screen->soundImageOn, screen->soundImageOff},
                               std::pair{screen->musicImageOn, screen->musicImageOff},
                               std::pair{screen->hapticImageOn, screen->hapticImageOff}}) {
            const bool a = on->GetObject().ActiveSelf();
            const bool b = off->GetObject().ActiveSelf();
            // Equal states mean that both icons show or both are hidden. With sound on and the
            // rest off the string is "+--".
            out += a == b ? '?' : (a ? '+' : '-');
        }
        return out;
    }
    ScreenManagerSettings* screen = nullptr;
};

TEST(ScreenManagerSettingsTest, AFreshScreenShowsTheOffIconsAndTheVersion) {
    SettingsWorld w;
    EXPECT_EQ(w.Icons(), "---");
    EXPECT_EQ(w.screen->versionText->Text(), "v1.2.3");
}

TEST(ScreenManagerSettingsTest, TogglesAndSettersRefreshOnlyTheirOwnIcons) {
    SettingsWorld w;
    w.screen->ToggleMusicSetting();
    EXPECT_EQ(w.Icons(), "-+-");
    EXPECT_TRUE(w.screen->MusicSetting());
    w.screen->ToggleMusicSetting();
    EXPECT_EQ(w.Icons(), "---");

    w.screen->SetHapticSetting(true);
    EXPECT_EQ(w.Icons(), "--+");
    // Writing the value it has leaves the icons alone, even when something else changed them.
    w.screen->hapticImageOn->GetObject().SetActive(false);
    w.screen->SetHapticSetting(true);
    EXPECT_FALSE(w.screen->hapticImageOn->GetObject().ActiveSelf());
    // The setting goes from true to false, a real change, so the icon pair is refreshed and
    // recovers from the one hidden by hand. The setter after it writes the same value again and
    // changes nothing.
    w.screen->ToggleHapticSetting();
    w.screen->SetHapticSetting(false);
    EXPECT_EQ(w.Icons(), "---");
    w.screen->SetSoundSetting(true);
    EXPECT_EQ(w.Icons(), "+--");
}

TEST(SceneManagerArrivedCountingTest, ShowsTheCountAfterAPlusSign) {
    WidgetWorld w;
    Engine::Object& o = w.Make("Counter");
    auto& counting = o.AddComponent<SceneManagerArrivedCounting>();
    counting.counterText = &w.Make("Text", &o).AddComponent<UI::Label>();
    // The plus sign is a fixed prefix and not the number's sign, so -3 reads "+ -3" and zero keeps
    // it too.
    for (auto [count, text] : {std::pair{12, "+ 12"}, std::pair{-3, "+ -3"}, std::pair{0, "+ 0"}}) {
        counting.UpdateValue(count);
        EXPECT_EQ(counting.counterText->Text(), text);
    }
}

}  // namespace
