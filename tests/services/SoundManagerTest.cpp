/*
 * Checks that SoundManager carries the volume and vibration variables over to the mixer and the
 * haptics switch, at start and on later changes. Mixer and haptics are global, so the fixture puts
 * them into a known state before each test. Changes take effect inside SetValue, without a frame
 * in between. MuteAllSound and UnmuteAllSound lay a temporary silence over these settings.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/variables/Registry.h"
#include "services/SoundManager.h"
#include "tests/support/Harness.h"
#include "toolkit/widgets/Haptics.h"

namespace {

using Audio::Channel;
using Crossword::SoundManager;

struct SoundFixture : ::testing::Test {
    SoundFixture() {
        for (Channel c : {Channel::Music, Channel::Effects}) {
            mixer.Unmute(c);
            mixer.SetVolume(c, 1.0f);
        }
        Feedback::Haptics::SetEnabled(true);
    }
    ~SoundFixture() override {
        // The manager listens to registry variables, so it has to go before the registry is reset.
        // The pointer is null if a test never called Start.
        if (object) h.World().DestroyImmediate(*object);
        Variables::Registry::Reset();
        Feedback::Haptics::SetEnabled(true);
    }
    SoundManager& Start() {
        object = &h.World().CreateObject("Sound");
        manager = &object->AddComponent<SoundManager>();
        // Assigned before the first frame, when the manager applies the settings and begins to
        // follow them.
        manager->sfxVolume = &sfx;
        manager->musicVolume = &music;
        manager->hapticsIsOn = &haptics;
        h.Frame();
        return *manager;
    }

    TestSupport::Harness h;
    Audio::Mixer& mixer = Audio::Mixer::Instance();
    Variables::FloatVariable& sfx = Variables::Registry::Float("sfxVolume", 0.5f);
    Variables::FloatVariable& music = Variables::Registry::Float("musicVolume", 0.5f);
    Variables::BoolVariable& haptics = Variables::Registry::Bool("vibration", true);
    Engine::Object* object = nullptr;
    SoundManager* manager = nullptr;
};

TEST_F(SoundFixture, StartAppliesTheSettingsAndFollowsTheirChanges) {
    sfx.SetValue(0.0f);
    haptics.SetValue(false);
    Start();
    EXPECT_TRUE(mixer.IsMuted(Channel::Effects));
    EXPECT_FALSE(mixer.IsMuted(Channel::Music));
    EXPECT_FLOAT_EQ(mixer.Volume(Channel::Music), 0.5f);
    EXPECT_FALSE(Feedback::Haptics::IsEnabled());

    struct Case {
        float value;
        bool muted;
        float volume;  // when not muted
    };
    // Values up to and including 0.1 mute the channel; 0.11 is heard and passed on unchanged as
    // the volume.
    for (const Case c :
         {Case{0.1f, true, 0}, Case{0.11f, false, 0.11f}, Case{0.0f, true, 0}, Case{0.5f, false, 0.5f}}) {
        SCOPED_TRACE(c.value);
        sfx.SetValue(c.value);
        music.SetValue(c.value);
        for (Channel ch : {Channel::Effects, Channel::Music}) {
            EXPECT_EQ(mixer.IsMuted(ch), c.muted);
            if (!c.muted) {
                EXPECT_FLOAT_EQ(mixer.Volume(ch), c.volume);
            }
        }
    }
    haptics.SetValue(true);
    EXPECT_TRUE(Feedback::Haptics::IsEnabled());
}

TEST_F(SoundFixture, SoundTheyTurnedOffStaysOffAfterAnInterstitial) {
    Start();
    sfx.SetValue(0.0f);
    manager->MuteAllSound();
    EXPECT_TRUE(mixer.IsMuted(Channel::Effects));
    EXPECT_TRUE(mixer.IsMuted(Channel::Music));
    // Unmuting applies the variables again instead of opening both channels: effects at 0 stay
    // muted, music returns at 0.5.
    manager->UnmuteAllSound();
    EXPECT_TRUE(mixer.IsMuted(Channel::Effects));
    EXPECT_FALSE(mixer.IsMuted(Channel::Music));
    EXPECT_FLOAT_EQ(mixer.Volume(Channel::Music), 0.5f);
    sfx.SetValue(0.5f);
    EXPECT_FALSE(mixer.IsMuted(Channel::Effects));
}

TEST_F(SoundFixture, WithoutAMixerVolumeCallsDoNothingButVibrationStillSwitches) {
    Start();
    manager->soundMixer = nullptr;
    sfx.SetValue(0.0f);
    manager->MuteAllSound();
    EXPECT_FALSE(mixer.IsMuted(Channel::Effects));
    EXPECT_FALSE(mixer.IsMuted(Channel::Music));
    haptics.SetValue(false);
    EXPECT_FALSE(Feedback::Haptics::IsEnabled());
}

TEST_F(SoundFixture, DestroyedManagerStopsListening) {
    Start();
    h.World().Destroy(*object);
    h.Frame();
    // The fixture's destructor destroys whatever object points to, so it is given a living one in
    // place of the one just destroyed.
    object = &h.World().CreateObject("placeholder");
    sfx.SetValue(0.0f);
    EXPECT_FALSE(mixer.IsMuted(Channel::Effects));
    EXPECT_EQ(sfx.OnValueChanged.ListenerCount(), 0u);
}

}  // namespace
