/*
 * Keeps three on/off values and makes each icon pair match its value through one shared helper.
 * The start refreshes all three pairs, so icons that the scene left in another state come to agree
 * with the values. Setters skip an equal value, while a toggle changes it by definition and
 * refreshes without a check.
 */
#include "toolkit/widgets/ScreenManagerSettings.h"

#include <string>

#include "platform/app/Application.h"
#include "platform/engine/Object.h"

void ScreenManagerSettings::OnStart() {
    RefreshSound();
    RefreshMusic();
    RefreshHaptic();
    if (versionText) versionText->SetText("v" + Engine::Application::Version());
}

void ScreenManagerSettings::ShowIcons(bool on, const Engine::Ref<UI::Image>& onImage,
                                      const Engine::Ref<UI::Image>& offImage) {
    // The two icons get opposite states: with `on` false the off icon is active and the on icon
    // hidden. Either may be missing.
    if (offImage) offImage->GetObject().SetActive(!on);
    if (onImage) onImage->GetObject().SetActive(on);
}

void ScreenManagerSettings::SetSoundSetting(bool value) {
    if (value == soundSetting_) return;
    soundSetting_ = value;
    RefreshSound();
}

void ScreenManagerSettings::SetMusicSetting(bool value) {
    if (value == musicSetting_) return;
    musicSetting_ = value;
    RefreshMusic();
}

void ScreenManagerSettings::SetHapticSetting(bool value) {
    if (value == hapticSetting_) return;
    hapticSetting_ = value;
    RefreshHaptic();
}

void ScreenManagerSettings::ToggleSoundSetting() {
    soundSetting_ = !soundSetting_;
    RefreshSound();
}

void ScreenManagerSettings::ToggleMusicSetting() {
    musicSetting_ = !musicSetting_;
    RefreshMusic();
}

void ScreenManagerSettings::ToggleHapticSetting() {
    hapticSetting_ = !hapticSetting_;
    RefreshHaptic();
}
