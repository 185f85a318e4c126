/*
 * Checks volume, mute and playback by reading the list of calls that a silent backend records in
 * place of real sound. `AudioFixture` installs that backend in the process-wide mixer and brings
 * both channels back to full volume, unmuted. The last test opens the real device instead, and
 * installs a silent backend again afterwards.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SilentBackend.h"
#include "tests/support/Harness.h"

namespace {

struct AudioFixture {
    AudioFixture() {
        auto b = std::make_unique<Audio::SilentBackend>();
        // Taken before the move, since the mixer owns the backend from then on; the pointer holds
        // until another backend is installed.
        backend = b.get();
        Audio::Mixer::Instance().UseBackend(std::move(b));
        // The mixer is shared by the whole process, so levels and mutes left by an earlier test
        // are undone here.
        Audio::Mixer::Instance().SetVolume(Audio::Channel::Music, 1.0f);
        Audio::Mixer::Instance().SetVolume(Audio::Channel::Effects, 1.0f);
        Audio::Mixer::Instance().Unmute(Audio::Channel::Music);
        Audio::Mixer::Instance().Unmute(Audio::Channel::Effects);
    }
    TestSupport::Harness h;
    Audio::SilentBackend* backend = nullptr;
};

TEST(Mixer, MuteRestoresThePreMuteVolumeAndReachesPlayingSounds) {
    AudioFixture f;
    Engine::Object& o = f.h.World().CreateObject("Music");
    auto& source = o.AddComponent<Audio::AudioSource>();
    source.SetClip(Audio::Clip::FromMemory("RIFF", "menu"));
    source.SetChannel(Audio::Channel::Music);
    source.SetLoop(true);
    Audio::Mixer& m = Audio::Mixer::Instance();
    // Set before `Play`, so the recorded play line already carries 0.5.
    m.SetVolume(Audio::Channel::Music, 0.5f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    m.Mute(Audio::Channel::Music);
    EXPECT_FLOAT_EQ(m.EffectiveVolume(Audio::Channel::Music), 0.0f);
    m.Unmute(Audio::Channel::Music);
    EXPECT_FLOAT_EQ(m.Volume(Audio::Channel::Music), 0.5f);
    // Mute and unmute reach sound 1 as volume changes while it keeps playing: down to 0, then back
    // to the 0.5 it had. No stop or second play is recorded.
    EXPECT_EQ(f.backend->Calls(),
              (std::vector<std::string>{"play 1 menu music 0.5 loop", "volume 1 0", "volume 1 0.5"}));
}

TEST(AudioSource, PauseResumesAndRewindStartsOver) {
    AudioFixture f;
    Engine::Object& o = f.h.World().CreateObject("Fx");
    auto& source = o.AddComponent<Audio::AudioSource>();
    source.SetClip(Audio::Clip::FromMemory("RIFF", "click"));
    source.Play();
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    // After a pause `Play` resumes the same sound; after `Rewind` it starts a new one. The calls
    // therefore run play, pause, resume, stop, play, and a last stop when the object is switched
    // off.
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    source.Rewind();
    source.Play();
    o.SetActive(false);  // a disabled source goes quiet
    const auto& c = f.backend->Calls();
    // Guards the indexes 1 to 4 used below.
    ASSERT_GE(c.size(), 5u);
    EXPECT_EQ(c[1].substr(0, 5), "pause");
    EXPECT_EQ(c[2].substr(0, 6), "resume");
    EXPECT_EQ(c[3].substr(0, 4), "stop");
    EXPECT_EQ(c[4].substr(0, 4), "play");
    EXPECT_EQ(c.back().substr(0, 4), "stop");
}

TEST(AudioSource, WithoutAClipNothingPlays) {
    AudioFixture f;
    auto& source = f.h.World().CreateObject("Empty").AddComponent<Audio::AudioSource>();
    source.Play();
    source.PlayOneShot(nullptr);
    EXPECT_TRUE(f.backend->Calls().empty());
}

}  // namespace

namespace {

TEST(Mixer, OpeningTheDeviceLeavesNoSoundLibraryLinesOnStderr) {
    TestSupport::Harness h;
    testing::internal::CaptureStderr();
    // The result depends on the machine, so both outcomes pass: the device opens, or exactly one
    // warning is logged.
    const bool opened = Audio::Mixer::Instance().OpenDevice();
    const std::string errors = testing::internal::GetCapturedStderr();
    // Replaces whatever was opened, so that later tests do not reach the real device.
    Audio::Mixer::Instance().UseBackend(std::make_unique<Audio::SilentBackend>());
    EXPECT_EQ(errors.find("ALSA lib"), std::string::npos) << errors;
    if (!opened) {
        EXPECT_EQ(h.Log().Texts(Engine::LogLevel::Warning).size(), 1U);
    }
}

}  // namespace
