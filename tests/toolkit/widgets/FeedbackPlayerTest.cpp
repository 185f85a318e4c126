/*
 * Checks a player that runs a list of haptic and sound feedbacks with one call and can pause,
 * resume and stop them. The silent backend records the audio calls as texts and haptics show up in
 * the log, so the tests can follow what was played and in which order. The mixer and the haptics
 * switch are shared by the whole process, so the fixture sets both anew.
 */
#include <gtest/gtest.h>

#include "platform/audio/Mixer.h"
#include "platform/audio/SilentBackend.h"
#include "tests/toolkit/widgets/WidgetFixture.h"
#include "toolkit/widgets/FeedbackPlayer.h"
#include "toolkit/widgets/Haptics.h"

namespace {

using namespace WidgetTests;
using namespace Feedback;

struct FeedbackWorld : WidgetWorld {
    FeedbackWorld() {
        auto b = std::make_unique<Audio::SilentBackend>();
        // Kept as a plain pointer because the next line hands the ownership to the mixer.
        backend = b.get();
        Audio::Mixer::Instance().UseBackend(std::move(b));
        Haptics::SetEnabled(true);
        Engine::Object& o = Make("Music");
        source = &o.AddComponent<Audio::AudioSource>();
        source->SetClip(Audio::Clip::FromMemory("RIFF", "menu"));
        source->SetChannel(Audio::Channel::Music);
        source->SetLoop(true);
        player = &o.AddComponent<FeedbackPlayer>();
        player->feedbacks = {FeedbackItem::Haptic(HapticType::LightImpact), FeedbackItem::Sound(*source)};
    }
    // The switch is static, so a test that turned it off would otherwise affect the tests after
    // it.
    ~FeedbackWorld() { Haptics::SetEnabled(true); }
    Audio::SilentBackend* backend = nullptr;
    Audio::AudioSource* source = nullptr;
    FeedbackPlayer* player = nullptr;
};

TEST(FeedbackPlayerTest, PlaysItsItemsInOrderAndResumesAfterAPause) {
    FeedbackWorld w;
    w.player->PlayFeedbacks();
    EXPECT_TRUE(w.h.Log().Contains("[Haptics] LightImpact"));
    EXPECT_TRUE(w.source->IsPlaying());
    w.player->PauseFeedbacks();
    EXPECT_FALSE(w.source->IsPlaying());
    w.player->PlayFeedbacks();
    // Stops the running sound and returns the player to its beginning. The calls are therefore
    // play, pause, resume, stop, play: five from three PlayFeedbacks.
    w.player->Initialization();
    w.player->PlayFeedbacks();
    const auto& calls = w.backend->Calls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].substr(0, 4), "play");
    EXPECT_EQ(calls[1].substr(0, 5), "pause");
    EXPECT_EQ(calls[2].substr(0, 6), "resume");
    EXPECT_EQ(calls[3].substr(0, 4), "stop");
    EXPECT_EQ(calls[4].substr(0, 4), "play") << "initialised: from the start";
    EXPECT_EQ(w.player->PlayCount(), 3);
}

TEST(FeedbackPlayerTest, TheGlobalSwitchSilencesHapticsAndGoneSourcesAreSkipped) {
    FeedbackWorld w;
    Haptics::SetEnabled(false);
    Engine::Object& other = w.Make("Gone");
    w.player->feedbacks.push_back(FeedbackItem::Sound(other.AddComponent<Audio::AudioSource>()));
    // The item keeps referring to the source after its object is gone, and playing and stopping
    // have to pass over it.
    w.World().Destroy(other);
    w.h.Frame();
    w.player->PlayFeedbacks();
    w.player->StopFeedbacks();
    EXPECT_FALSE(w.h.Log().ContainsPart("[Haptics] LightImpact"));
    EXPECT_TRUE(w.h.Log().Contains("[Haptics] vibration off"));
    EXPECT_FALSE(w.source->IsPlaying());
}

}  // namespace
