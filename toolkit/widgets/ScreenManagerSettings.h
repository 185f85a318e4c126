#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "toolkit/widgets/GUISwitch.h"

// A template settings screen: sound, music and haptic feedback, each shown by an on and an off icon, and
// a version line. The three values live only as long as the screen and start off; the scene wires the
// switches' events to the toggles.
class ScreenManagerSettings : public Engine::Component {
    ENGINE_COMPONENT(ScreenManagerSettings)
public:
    Engine::Ref<Tarvel::OrinUI::GUISwitch> soundSwitch;
    Engine::Ref<Tarvel::OrinUI::GUISwitch> musicSwitch;
    Engine::Ref<Tarvel::OrinUI::GUISwitch> hapticSwitch;
    Engine::Ref<UI::Image> soundImageOn;
    Engine::Ref<UI::Image> soundImageOff;
    Engine::Ref<UI::Image> musicImageOn;
    Engine::Ref<UI::Image> musicImageOff;
    Engine::Ref<UI::Image> hapticImageOn;
    Engine::Ref<UI::Image> hapticImageOff;
    Engine::Ref<UI::Label> versionText;

    bool SoundSetting() const { return soundSetting_; }
    bool MusicSetting() const { return musicSetting_; }
    bool HapticSetting() const { return hapticSetting_; }
    // A new value refreshes that setting's icons; the value it has changes nothing.
    void SetSoundSetting(bool value);
    void SetMusicSetting(bool value);
    void SetHapticSetting(bool value);

    void ToggleSoundSetting();
    void ToggleMusicSetting();
    void ToggleHapticSetting();

protected:
    void OnStart() override;

private:
    static void ShowIcons(bool on, const Engine::Ref<UI::Image>& onImage, const Engine::Ref<UI::Image>& offImage);
    void RefreshSound() { ShowIcons(soundSetting_, soundImageOn, soundImageOff); }
    void RefreshMusic() { ShowIcons(musicSetting_, musicImageOn, musicImageOff); }
    void RefreshHaptic() { ShowIcons(hapticSetting_, hapticImageOn, hapticImageOff); }

    bool soundSetting_ = false;
    bool musicSetting_ = false;
    bool hapticSetting_ = false;
};
