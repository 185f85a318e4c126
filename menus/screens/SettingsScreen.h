#pragma once

#include <string_view>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"
#include "platform/ui/Toggle.h"
#include "services/ContactManager.h"
#include "services/SettingsManager.h"
#include "services/SocialShareManager.h"
#include "services/ToggleThemeSetting.h"
#include "services/VersionTextManager.h"

namespace Crossword::UI {

// The settings page: switches for sound effects, music, vibration, the battery saver and notifications
// on the player's shared settings, the light and dark theme choice, share, contact, privacy and rating,
// and the version line. Sharing puts the text and link on the clipboard and says so in a short notice.
struct SettingsScreen {
    // The shared variables the switches write (the app keeps them in the stored preferences).
    static constexpr std::string_view SfxVolume = "sfxVolume";
    static constexpr std::string_view MusicVolume = "musicVolume";
    static constexpr std::string_view Haptics = "hapticsIsOn";
    static constexpr std::string_view BatterySaver = "batterySaver";
    static constexpr std::string_view Notifications = "notificationsEnabled";
    static constexpr float NoticeSeconds = 2.5f;

    struct Parts {
        Engine::Ref<SettingsManager> settings;
        Engine::Ref<ToggleThemeSetting> theme;
        Engine::Ref<SocialShareManager> share;
        Engine::Ref<ContactManager> contact;
        Engine::Ref<VersionTextManager> version;
        Engine::Ref<::UI::Toggle> sound;
        Engine::Ref<::UI::Toggle> music;
        Engine::Ref<::UI::Toggle> vibration;
        Engine::Ref<::UI::Toggle> batterySaver;
        Engine::Ref<::UI::Toggle> notifications;
        Engine::Ref<Engine::Object> lightTheme;
        Engine::Ref<Engine::Object> darkTheme;
        Engine::Ref<Engine::Object> shareButton;
        Engine::Ref<Engine::Object> contactButton;
        Engine::Ref<Engine::Object> privacyButton;
        Engine::Ref<Engine::Object> rateButton;
        Engine::Ref<Engine::Object> notice;
    };

    // Fills `parent` below its title and above the dock; call it between the world's BeginBuild and
    // EndBuild.
    static Parts Build(Engine::World& world, Engine::Object& parent);
};

}  // namespace Crossword::UI
