#pragma once

#include "platform/audio/Mixer.h"
#include "platform/engine/Event.h"
#include "platform/variables/Variable.h"
#include "toolkit/tavtools/SingletonPersistent.h"

namespace Crossword {

// Applies the player's effects volume, music volume and vibration switch to the mixer and the haptics,
// at start and at every change of the shared variables, and silences everything around an
// interstitial advert. A volume of 0.1 or less counts as off (the settings write 0 and 0.5).
class SoundManager : public Tarvel::TavTools::SingletonPersistent<SoundManager> {
    ENGINE_COMPONENT(SoundManager)
public:
    static constexpr float OffThreshold = 0.1f;

    // Shared variables (they live for the whole run), set in the scene.
    Variables::FloatVariable* sfxVolume = nullptr;
    Variables::FloatVariable* musicVolume = nullptr;
    Variables::BoolVariable* hapticsIsOn = nullptr;
    // Found when the component is created; without it the volume and mute calls do nothing.
    Audio::Mixer* soundMixer = nullptr;

    // Mutes the effects, then the music.
    void MuteAllSound();
    // Brings the effects, then the music, back as the player's settings say: a channel the player
    // turned off stays muted.
    void UnmuteAllSound();

    void ApplyMusicVolume(float value);
    void ApplySfxVolume(float value);
    void ApplyHaptics(bool value);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void ApplyChannel(Audio::Channel channel, float value, const Variables::FloatVariable* setting);

    Engine::ScopedSubscription sfxSubscription_;
    Engine::ScopedSubscription musicSubscription_;
    Engine::ScopedSubscription hapticsSubscription_;
};

}  // namespace Crossword
