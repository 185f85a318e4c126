/*
 * Carries the player's sound and vibration settings to the mixer and the haptics. The start and
 * each later change of a variable take the same path through the `Apply` methods, and both volumes
 * end in `ApplyChannel`, which chooses between mute and level. Muting everything leaves the
 * variables untouched, so unmuting can read the player's choice from them again.
 */
#include "services/SoundManager.h"

#include "toolkit/widgets/Haptics.h"

namespace Crossword {

void SoundManager::OnCreate() {
    SingletonPersistent::OnCreate();
    soundMixer = &Audio::Mixer::Instance();
}

void SoundManager::OnStart() {
    // A duplicate that is not the singleton instance applies nothing and listens to nothing.
    if (Instance() != this) return;
    if (musicVolume) ApplyMusicVolume(musicVolume->Value());
    if (sfxVolume) ApplySfxVolume(sfxVolume->Value());
    if (hapticsIsOn) ApplyHaptics(hapticsIsOn->Value());
    if (sfxVolume) sfxSubscription_ = sfxVolume->OnValueChanged.Add([this](float v) { ApplySfxVolume(v); });
    if (musicVolume) musicSubscription_ = musicVolume->OnValueChanged.Add([this](float v) { ApplyMusicVolume(v); });
    if (hapticsIsOn) hapticsSubscription_ = hapticsIsOn->OnValueChanged.Add([this](bool v) { ApplyHaptics(v); });
}

void SoundManager::OnDestroy() {
    // The variables outlive this component and their callbacks hold `this`, so the listening has
    // to end here.
    sfxSubscription_.Remove();
    musicSubscription_.Remove();
    hapticsSubscription_.Remove();
}

void SoundManager::ApplyChannel(Audio::Channel channel, float value, const Variables::FloatVariable* setting) {
    if (!soundMixer) return;
    // 0.1 itself still mutes; 0.5 unmutes the channel and then sets its level.
    if (value <= OffThreshold) {
        soundMixer->Mute(channel);
        return;
    }
    soundMixer->Unmute(channel);
    soundMixer->SetVolume(channel, setting ? setting->Value() : value);
}

void SoundManager::ApplyMusicVolume(float value) { ApplyChannel(Audio::Channel::Music, value, musicVolume); }

void SoundManager::ApplySfxVolume(float value) { ApplyChannel(Audio::Channel::Effects, value, sfxVolume); }

void SoundManager::ApplyHaptics(bool value) { Feedback::Haptics::SetEnabled(value); }

void SoundManager::MuteAllSound() {
    if (!soundMixer) return;
    soundMixer->Mute(Audio::Channel::Effects);
    soundMixer->Mute(Audio::Channel::Music);
}

void SoundManager::UnmuteAllSound() {
    if (!soundMixer) return;
    // Unmuting both channels outright would switch on a sound the player had turned off.
    if (sfxVolume) {
        ApplySfxVolume(sfxVolume->Value());
    } else {
        soundMixer->Unmute(Audio::Channel::Effects);
    }
    if (musicVolume) {
        ApplyMusicVolume(musicVolume->Value());
    } else {
        soundMixer->Unmute(Audio::Channel::Music);
    }
}

}  // namespace Crossword
