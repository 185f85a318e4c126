/*
 * Tests the small widgets by stepping game time in 10 ms frames and reading back what they show,
 * play or log. FxWorld and AnimationWorld each build one widget with its trigger or timing fields
 * set before End(), because enabling it may already play something. The toggle and wheel tests
 * build their objects in place. Expected times follow from the field values set here or from the
 * widget's own speed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/toolkit/widgets/WidgetFixture.h"
#include "toolkit/widgets/Haptics.h"
#include "toolkit/widgets/LoadingWheel.h"
#include "toolkit/widgets/TavToggle.h"
#include "toolkit/widgets/UIFxPlayer.h"
#include "toolkit/widgets/UISpriteAnimation.h"

namespace {

using namespace WidgetTests;

// --- UIFxPlayer --------------------------------------------------------------------------------------

struct FxWorld : WidgetWorld {
    explicit FxWorld(FxTrigger trigger, bool withPlayer = true) {
        // The switch does not belong to one world, so each world turns it on instead of relying on
        // what an earlier test left.
        Feedback::Haptics::SetEnabled(true);
        // Made before Begin(), so the player is already created when an OnActivated widget plays
        // inside End().
        Engine::Object& feedback = Make("ClickFeedback");
        player = &feedback.AddComponent<Feedback::FeedbackPlayer>();
        player->feedbacks.push_back(Feedback::FeedbackItem::Haptic(Feedback::HapticType::Selection));
        Begin();
        cell = &Make("Cell");
        fx = &cell->AddComponent<UIFxPlayer>();
        fx->eventType = trigger;
        if (withPlayer) fx->hapticPlayer = player;
        End();
    }
    // Goes through every moment once. End() has already activated the cell before this, so the
    // re-enable here is the second activation, while the other moments happen a single time.
    void AllMoments() {
        fx->OnPointerDown(Pointer());
        fx->OnPointerUp(Pointer());
        fx->OnPointerClick(Pointer());
        cell->SetActive(false);
        cell->SetActive(true);
    }
    Feedback::FeedbackPlayer* player = nullptr;
    Engine::Object* cell = nullptr;
    UIFxPlayer* fx = nullptr;
};

TEST(UIFxPlayerTest, PlaysOnlyAtTheMomentItNames) {
    const std::pair<FxTrigger, int> cases[] = {{FxTrigger::OnClicked, 1},
                                               {FxTrigger::OnPressedDown, 1},
                                               {FxTrigger::OnPressedUp, 1},
                                               {FxTrigger::OnActivated, 2},  // at creation and on the re-enable
                                               {FxTrigger::OnDeactivated, 1}};
    for (auto [trigger, plays] : cases) {
        FxWorld w(trigger);
        w.AllMoments();
        EXPECT_EQ(w.player->PlayCount(), plays) << static_cast<int>(trigger);
        EXPECT_EQ(w.h.Log().Count("[Haptics] Selection"), static_cast<std::size_t>(plays));
    }
}

TEST(UIFxPlayerTest, ClaimsOnlyThePointerEventItPlaysOn) {
    FxWorld w(FxTrigger::OnPressedDown);
    EXPECT_EQ(w.fx->HandledPointerEvents(), UI::PointerDown);
    // The mask follows eventType as it is now, not as it was at creation; activation is no pointer
    // event, so no bit is left.
    w.fx->eventType = FxTrigger::OnActivated;
    EXPECT_EQ(w.fx->HandledPointerEvents(), 0u);
}

TEST(UIFxPlayerTest, WithoutAPlayerNothingHappens) {
    FxWorld w(FxTrigger::OnPressedDown, false);
    w.AllMoments();
    // The world still creates this player, but the widget was never given it, so its count must
    // stay at zero.
    EXPECT_EQ(w.player->PlayCount(), 0);
    EXPECT_FALSE(w.h.Log().ContainsPart("[Haptics]"));
}

// --- UISpriteAnimation -------------------------------------------------------------------------------

struct AnimationWorld : WidgetWorld {
    // Sets up three frames of 0.1 s each (10 per second), a 1 s pause between cycles and two
    // cycles. With autoPlay the animation starts inside End(), at time zero.
    explicit AnimationWorld(bool autoPlay, bool loop = false) {
        for (int i = 0; i < 3; ++i) frames.push_back(MakeSprite("f" + std::to_string(i)));
        Begin();
        Engine::Object& o = Make("Gesture");
        image = &o.AddComponent<UI::Image>();
        animation = &o.AddComponent<UISpriteAnimation>();
        animation->spriteArray = frames;
        animation->targetFPS = 10.0f;
        animation->waitSecondsAtTheEnd = 1.0f;
        animation->isLoop = loop;
        animation->playCount = 2;
        animation->autoPlay = autoPlay;
        End();
    }
    // Finds the shown sprite by identity in the frame list; -1 means the image shows none of them.
    int Frame() const {
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (image->Sprite() == frames[i]) return static_cast<int>(i);
        return -1;
    }
    // "frame@centiseconds" each time the shown frame changes, until `seconds`.
    std::vector<std::string> Record(double seconds) {
        std::vector<std::string> out;
        const Render::Sprite* last = image->Sprite().get();
        // The small margin absorbs the rounding error of summed frame times; without it a time
        // just under the limit would cost one extra frame.
        while (World().TimeSinceStart() + 1e-9 < seconds) {
            h.Frame();
            if (image->Sprite().get() == last) continue;
            last = image->Sprite().get();
            // Rounding, not truncating, keeps a time such as 0.19999 s at 20 centiseconds instead
            // of 19.
            const long cs = std::lround(World().TimeSinceStart() * 100);
            out.push_back(std::to_string(Frame()) + "@" + std::to_string(cs));
        }
        return out;
    }

    std::vector<std::shared_ptr<const Render::Sprite>> frames;
    UI::Image* image = nullptr;
    UISpriteAnimation* animation = nullptr;
};

// The first cycle sets its frames at 0.1, 0.2 and 0.3 s. The last one is held for 0.1 s and the
// pause adds 1 s, so the second cycle begins at 0.3 + 0.1 + 1.0 = 1.4 s. No pause follows the
// final cycle, which is why the routine is over by 1.7 s.
TEST(UISpriteAnimationTest, PlaysItsCyclesWithThePauseBetweenAndStopsOnTheLastFrame) {
    AnimationWorld w(true);
    EXPECT_EQ(w.Frame(), 0) << "enabling shows the first frame";
    EXPECT_TRUE(w.animation->IsPlaying());
    // Frame 0 is shown again at 0.1 s, which changes nothing on screen.
    EXPECT_EQ(w.Record(2.5), (Names{"1@20", "2@30", "0@140", "1@150", "2@160"}));
    EXPECT_EQ(w.World().RunningRoutineCount(), 0u) << "ended at 1.7 s";
    EXPECT_TRUE(w.animation->IsPlaying()) << "until Stop";
    w.animation->Stop();
    EXPECT_FALSE(w.animation->IsPlaying());
}

TEST(UISpriteAnimationTest, StopShowsOneMoreFrameAndPlayStartsOverFromTheFirstFrame) {
    AnimationWorld w(false, true);
    w.RunUntil(0.5);
    EXPECT_EQ(w.World().RunningRoutineCount(), 0u) << "no autoPlay";
    w.animation->Play();
    // RunUntil() takes world time, so later limits are counted from the moment of Play().
    const double t0 = w.World().TimeSinceStart();
    w.RunUntil(t0 + 0.2);
    EXPECT_EQ(w.Frame(), 1);
    w.animation->Stop();
    w.RunUntil(t0 + 0.3);
    EXPECT_EQ(w.Frame(), 2) << "one more frame";
    // A looping animation would also rest on frame 2 at this time, since its next cycle begins 1.4
    // s after Play(). The routine count below is therefore what proves that it ended.
    w.RunUntil(t0 + 1.0);
    EXPECT_EQ(w.Frame(), 2);
    EXPECT_EQ(w.World().RunningRoutineCount(), 0u);

    w.animation->Play();
    w.animation->Play();
    EXPECT_EQ(w.World().RunningRoutineCount(), 1u) << "a new play replaces the running one";
    const double t1 = w.World().TimeSinceStart();
    w.RunUntil(t1 + 0.2);
    EXPECT_EQ(w.Frame(), 1) << "from the first frame, at the normal rate";
}

TEST(UISpriteAnimationTest, DeactivatingEndsTheAnimationAndAnEmptyOneNeverStarts) {
    AnimationWorld w(true, true);
    w.RunUntil(0.25);
    w.animation->GetObject().SetActive(false);
    EXPECT_EQ(w.World().RunningRoutineCount(), 0u);

    // With no sprites to show, Play() leaves a log message and starts no routine.
    w.animation->spriteArray.clear();
    w.animation->Play();
    EXPECT_EQ(w.World().RunningRoutineCount(), 0u);
    EXPECT_TRUE(w.h.Log().ContainsPart("[UISpriteAnimation]"));
}

// --- TavToggle and LoadingWheel ----------------------------------------------------------------------

TEST(TavToggleTest, SnapsAtCreationAndSlidesToEachNewValue) {
    WidgetWorld w;
    w.Begin();
    Engine::Object& o = w.Make("Toggle");
    auto& toggle = o.AddComponent<UI::Toggle>();
    auto& look = o.AddComponent<TavToggle>();
    look.background = &w.Make("Background", &o).AddComponent<UI::Image>();
    look.handle = &w.Make("Handle", &o);
    w.End();
    // Read before any frame has run, so the off position and colour must come from End() itself
    // and not from a slide.
    EXPECT_EQ(look.handle->Transform().AnchoredPosition(), (Engine::Vec2{-35.0f, 0.0f}));
    EXPECT_EQ(look.background->Color(), look.offColor);
    w.h.Frame();

    toggle.SetIsOn(true);
    w.h.Seconds(0.1);
    EXPECT_GT(look.handle->Transform().AnchoredPosition().x, -35.0f);
    EXPECT_LT(look.handle->Transform().AnchoredPosition().x, 35.0f);
    // 0.21 s after the change the slide is over, and the handle rests exactly at 35, the mirror of
    // its off position.
    w.h.Seconds(0.11);
    EXPECT_FLOAT_EQ(look.handle->Transform().AnchoredPosition().x, 35.0f);
    EXPECT_EQ(look.background->Color(), look.onColor);
}

TEST(LoadingWheelTest, TurnsClockwiseAFullCircleIn3Point6Seconds) {
    WidgetWorld w;
    Engine::Object& o = w.Make("Wheel");
    o.AddComponent<LoadingWheel>();
    w.h.Seconds(0.9);
    // A full circle in 3.6 s is 100 degrees a second, so 0.9 s makes 90; clockwise turns count as
    // negative.
    EXPECT_NEAR(o.Transform().LocalRotationZ(), -90.0f, 1e-3f);
    w.h.Seconds(2.7);
    // The remainder accepts a full turn whether it is kept as -360 or wrapped to 0.
    EXPECT_NEAR(std::fmod(o.Transform().LocalRotationZ(), 360.0f), 0.0f, 1e-3f);
}

}  // namespace
