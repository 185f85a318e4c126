/*
 * Checks the timing of background music and the frame rate set by the battery switch. MusicFixture
 * registers three empty scenes and gives the manager one feedback player per track, so a test can
 * load scenes, let harness time pass and read play counts and source states. The delays are tested
 * from both sides, just before and just after they end. The battery test works on global settings
 * and resets them at both ends.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/app/Application.h"
#include "platform/audio/AudioSource.h"
#include "platform/variables/Registry.h"
#include "services/BatterySaver.h"
#include "services/MusicManager.h"
#include "services/SimpleMusicManager.h"
#include "tests/support/Harness.h"

namespace {

// The bytes are a mere placeholder; the tests look at the play state and not at sound.
std::shared_ptr<Audio::Clip> Clip(const char* name) { return Audio::Clip::FromMemory("RIFF", name); }

struct MusicFixture {
    MusicFixture() {
        for (const char* scene : {"Intro", "Menu", "Game"}) h.World().RegisterScene(scene, [](Engine::World&) {});
        // The world is already in Intro when the manager is added, so its first scene is one
        // without a track.
        h.World().LoadSceneNow("Intro");
        Engine::Object& o = h.World().CreateObject("Music");
        manager = &o.AddComponent<MusicManager>();
        menu = &Player(o, "Menu music");
        game = &Player(o, "Game music");
        manager->menuMusic = menu->GetComponent<Feedback::FeedbackPlayer>();
        manager->gameMusic = game->GetComponent<Feedback::FeedbackPlayer>();
    }
    Engine::Object& Player(Engine::Object& parent, const char* name) {
        Engine::Object& p = h.World().CreateObject(name, &parent);
        auto& source = p.AddComponent<Audio::AudioSource>();
        source.SetClip(Clip(name));
        source.SetChannel(Audio::Channel::Music);
        // The player triggers the source through a feedback item, so PlayCount counts starts while
        // the source tells whether it plays or is paused.
        p.AddComponent<Feedback::FeedbackPlayer>().feedbacks.push_back(Feedback::FeedbackItem::Sound(source));
        return p;
    }
    Audio::AudioSource& Source(Engine::Object* o) { return *o->GetComponent<Audio::AudioSource>(); }
    int Plays(Engine::Object* o) { return o->GetComponent<Feedback::FeedbackPlayer>()->PlayCount(); }
    void Load(const char* scene) {
        h.World().LoadScene(scene);
        h.Frame();
    }

    TestSupport::Harness h{0.01};
    MusicManager* manager = nullptr;
    Engine::Object* menu = nullptr;
    Engine::Object* game = nullptr;
};

TEST(MusicManager, EachSceneStartsItsTrackHalfASecondAfterTheChange) {
    MusicFixture f;
    f.h.Seconds(1.0);
    EXPECT_EQ(f.Plays(f.menu) + f.Plays(f.game), 0);  // nothing in the intro

    f.Load("Menu");
    // The frame inside Load counts too: with steps of 0.01 s about 0.49 s have passed here, just
    // short of the half second, and the next 0.03 s go beyond it.
    f.h.Seconds(0.48);
    EXPECT_EQ(f.Plays(f.menu), 0);
    f.h.Seconds(0.03);
    EXPECT_EQ(f.Plays(f.menu), 1);
    EXPECT_TRUE(f.Source(f.menu).IsPlaying());

    f.Load("Game");
    f.h.Seconds(0.6);
    // The old track is paused, not stopped, when the new one starts.
    EXPECT_TRUE(f.Source(f.menu).IsPaused());
    EXPECT_TRUE(f.Source(f.game).IsPlaying());
    EXPECT_EQ(f.Plays(f.game), 1);
}

TEST(MusicManager, QuickBackAndForthLetsTheLaterChangeDecide) {
    MusicFixture f;
    f.Load("Menu");
    f.h.Seconds(0.2);
    f.Load("Game");
    // The menu's half second would end 0.3 s after the change to Game and the game's own after 0.5
    // s, so one second covers both.
    f.h.Seconds(1.0);
    EXPECT_TRUE(f.Source(f.game).IsPlaying());
    EXPECT_TRUE(f.Source(f.menu).IsPaused());
}

TEST(MusicManager, OtherNamesPlayNothing) {
    MusicFixture f;
    f.h.Frame();
    // Scene names must match exactly, so "menu" is not "Menu"; Intro is a real scene but has no
    // track.
    f.manager->PlayMusic("menu");
    f.manager->PlayMusic("Intro");
    EXPECT_EQ(f.Plays(f.menu) + f.Plays(f.game), 0);
}

TEST(SimpleMusicManager, PlaysItsSourceAfterTheDelay) {
    TestSupport::Harness h{0.01};
    Engine::Object& o = h.World().CreateObject("Music");
    auto& source = o.AddComponent<Audio::AudioSource>();
    source.SetClip(Clip("theme"));
    o.AddComponent<SimpleMusicManager>().audioSource = &source;
    // The delay is 1.5 s: nothing plays at 1.49 s, and the source is running by 1.52 s.
    h.Seconds(1.49);
    EXPECT_FALSE(source.IsPlaying());
    h.Seconds(0.03);
    EXPECT_TRUE(source.IsPlaying());
}

TEST(BatterySaver, SwitchSetsThirtyOrSixtyFramesWithoutVSync) {
    TestSupport::Harness h;
    Engine::Application::Reset();
    Variables::Registry::Reset();
    auto& saver = Variables::Registry::Bool("batterySaver", true);
    // Starting from 1 makes sure that the 0 read below was set by the component.
    Engine::Application::SetVSyncCount(1);
    Engine::Object& battery = h.World().CreateObject("Battery");
    battery.AddComponent<BatterySaver>(&saver);
    EXPECT_EQ(Engine::Application::VSyncCount(), 0);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 30);
    saver.SetValue(false);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);

    // Someone else sets 60 (the menu does); the switch's rate comes back at its next change.
    saver.SetValue(true);
    Engine::Application::SetTargetFrameRate(60);
    // The value is true already, but setting it again still notifies the listener, which puts 30
    // back over the 60 set from outside.
    saver.SetValue(true);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 30);
    h.World().DestroyImmediate(battery);
    // The destroyed component must no longer listen; if it did, this would set the rate to 60.
    saver.SetValue(false);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 30);
    Variables::Registry::Reset();
    Engine::Application::Reset();
}

}  // namespace
