/*
 * Steps a simulated world frame by frame and checks the values that tweens and sequences write
 * through setters and into object transforms. A test builds a tween or sequence, advances the
 * harness and compares the result with the value the curve has at that time. Tweens run without
 * being stored, so a test keeps a handle just where it has to kill, await or query one. EaseTest
 * checks the bare curves without a world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "tests/support/Harness.h"

namespace {

struct Tweens : ::testing::Test {
    // One frame is 0.01 s, so Frames(10) is 0.1 s; the frame counts below rest on this. Declared
    // before o, whose initializer uses h.
    TestSupport::Harness h{0.01};
    Engine::Object& o = h.World().CreateObject("o");
};

TEST(EaseTest, EndsAreFixedAndCurvesHaveTheirShape) {
    // Walks the enum by number from 0 through InOutBounce, so a curve placed after InOutBounce
    // would go unchecked.
    for (int e = 0; e <= static_cast<int>(Tween::Ease::InOutBounce); ++e) {
        EXPECT_FLOAT_EQ(Tween::Evaluate(static_cast<Tween::Ease>(e), 0.0f), 0.0f) << e;
        EXPECT_FLOAT_EQ(Tween::Evaluate(static_cast<Tween::Ease>(e), 1.0f), 1.0f) << e;
    }
    // By hand: 1 - 0.5^2 = 0.75 for OutQuad, 2 * 0.25^2 = 0.125 for InOutQuad, 1 - 2^-5 = 0.96875
    // for OutExpo. InBack dips below 0 first, so a setter can receive values outside 0 to 1.
    EXPECT_FLOAT_EQ(Tween::Evaluate(Tween::Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Tween::Evaluate(Tween::Ease::InOutQuad, 0.25f), 0.125f);
    EXPECT_NEAR(Tween::Evaluate(Tween::Ease::OutSine, 0.5f), 0.70710677f, 1e-6);
    EXPECT_NEAR(Tween::Evaluate(Tween::Ease::OutExpo, 0.5f), 0.96875f, 1e-6);
    EXPECT_LT(Tween::Evaluate(Tween::Ease::InBack, 0.2f), 0.0f);
}

TEST_F(Tweens, FadeToOneOverTwoTenthsLandsExactlyAndCallsBack) {
    float alpha = 0.0f;
    int done = 0;
    Tween::To<float>([&] { return alpha; }, [&](float v) { alpha = v; }, 1.0f, 0.2f)
        .SetEase(Tween::Ease::Linear)
        .OnComplete([&] { ++done; });
    // 0.1 s of 0.2 s, so the linear value is halfway. The last five frames run past the end to
    // show that the callback isn't repeated.
    h.Frames(10);
    EXPECT_NEAR(alpha, 0.5f, 1e-5);
    EXPECT_EQ(done, 0);
    h.Frames(10);
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    EXPECT_EQ(done, 1);
    h.Frames(5);
    EXPECT_EQ(done, 1);
}

TEST_F(Tweens, ZeroDurationEndsAtItsFirstStepAndDelayWaits) {
    float v = 0.0f;
    auto t = Tween::To<float>([&] { return v; }, [&](float x) { v = x; }, 3.0f, 0.0f).SetDelay(0.05f);
    // Four frames make 0.04 s, short of the 0.05 s delay. The fifth frame reaches it, and with no
    // duration to play the tween writes 3 and ends in that same step.
    h.Frames(4);
    EXPECT_EQ(v, 0.0f);
    EXPECT_TRUE(t.IsActive());
    h.Frame();
    EXPECT_EQ(v, 3.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(Tweens, FromModeStartsAtTheGivenValueAndEndsAtTheCurrentOne) {
    o.Transform().SetLocalScale(1.0f);
    Tween::ScaleTo(o, 1.0f, 0.1f).From(0.0f);
    EXPECT_EQ(o.Transform().LocalScale().x, 0.0f) << "the from value shows at once";
    h.Frames(10);
    EXPECT_FLOAT_EQ(o.Transform().LocalScale().x, 1.0f);
}

TEST_F(Tweens, YoyoLoopsComeBack) {
    float v = 0.0f;
    Tween::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.1f)
        .SetEase(Tween::Ease::Linear)
        .SetLoops(2, Tween::LoopType::Yoyo);
    h.Frames(10);
    EXPECT_NEAR(v, 1.0f, 1e-5);
    h.Frames(5);
    EXPECT_NEAR(v, 0.5f, 1e-5);
    h.Frames(5);
    EXPECT_FLOAT_EQ(v, 0.0f);
}

TEST_F(Tweens, ZeroLoopsPlayOnceAsOneDoes) {
    float tween = 0.0f;
    int calls = 0;
    Tween::To<float>([&] { return tween; }, [&](float x) { tween = x; }, 1.0f, 0.1f)
        .SetEase(Tween::Ease::Linear)
        .SetLoops(0, Tween::LoopType::Yoyo);
    Tween::Sequence s;
    // The callback sits at the start of a 0.1 s play, so a second play within the 20 frames would
    // raise calls to 2.
    s.AppendCallback([&] { ++calls; }).AppendInterval(0.1f).SetLoops(0);
    h.Frames(5);
    EXPECT_NEAR(tween, 0.5f, 1e-5) << "animates instead of jumping to the end";
    EXPECT_TRUE(s.IsActive());
    h.Frames(5);
    EXPECT_FLOAT_EQ(tween, 1.0f);
    h.Frames(10);
    EXPECT_FLOAT_EQ(tween, 1.0f) << "one play, no yoyo back";
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Tweens, KillWithAndWithoutCompletion) {
    float a = 0.0f, b = 0.0f;
    int doneA = 0, doneB = 0;
    auto ta = Tween::To<float>([&] { return a; }, [&](float x) { a = x; }, 1.0f, 1.0f).OnComplete([&] { ++doneA; });
    auto tb = Tween::To<float>([&] { return b; }, [&](float x) { b = x; }, 1.0f, 1.0f).OnComplete([&] { ++doneB; });
    h.Frames(10);
    ta.Kill(true);
    tb.Kill(false);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(doneA, 1);
    EXPECT_LT(b, 1.0f);
    EXPECT_EQ(doneB, 0);
    EXPECT_FALSE(ta.IsActive());
}

TEST_F(Tweens, ATweenWhoseTargetIsDestroyedEndsQuietly) {
    int done = 0;
    auto t = Tween::ScaleTo(o, 2.0f, 0.5f).OnComplete([&] { ++done; });
    h.Frames(5);
    Engine::Destroy(&o);
    // 0.6 s is more than the 0.45 s the tween had left, so a late completion would show up in
    // done.
    h.Frames(60);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(done, 0);
}

TEST_F(Tweens, KillByTargetAndKillAll) {
    auto& other = h.World().CreateObject("other");
    Tween::ScaleTo(o, 2.0f, 1.0f);
    Tween::AnchorPosX(o, 10.0f, 1.0f);
    auto kept = Tween::ScaleTo(other, 2.0f, 1.0f);
    EXPECT_EQ(Tween::Kill(&o), 2);
    EXPECT_TRUE(kept.IsActive());
    Tween::KillAll();
    EXPECT_FALSE(kept.IsActive());
}

TEST_F(Tweens, LastWriterWinsInCreationOrder) {
    Tween::AnchorPosX(o, 10.0f, 0.1f).SetEase(Tween::Ease::Linear);
    // Both tweens write the same x in each frame; the later one writes second, so its -10 is what
    // remains.
    Tween::AnchorPosX(o, -10.0f, 0.1f).SetEase(Tween::Ease::Linear);
    h.Frames(10);
    EXPECT_FLOAT_EQ(o.Transform().AnchoredPosition().x, -10.0f);
}

TEST_F(Tweens, RotationByRawAngleAndByTheShortestWay) {
    Tween::RotateZ(o, 180.0f, 0.1f);
    h.Frames(10);
    EXPECT_FLOAT_EQ(o.Transform().LocalRotationZ(), 180.0f);
    Tween::RotateZ(o, 180.0f, 0.1f);  // raw: already there, no turn
    h.Frame();
    EXPECT_FLOAT_EQ(o.Transform().LocalRotationZ(), 180.0f);
    h.Frames(10);
    EXPECT_FLOAT_EQ(o.Transform().LocalRotationZ(), 180.0f);
    Tween::RotateZ(o, 540.0f, 0.1f);
    h.Frames(10);
    EXPECT_FLOAT_EQ(o.Transform().LocalRotationZ(), 540.0f) << "the raw angle may pass 360";
    o.Transform().SetLocalRotationZ(350.0f);
    Tween::RotateZ(o, 10.0f, 0.1f, Tween::RotateMode::Fast).SetEase(Tween::Ease::Linear);
    h.Frames(5);
    EXPECT_NEAR(o.Transform().LocalRotationZ(), 360.0f, 1e-3) << "350 -> 10 goes forward through 360";
    // Ends the half-done turn to 370, which would otherwise go on writing the angle after the
    // reset to 0.
    Tween::Kill(&o);
    o.Transform().SetLocalRotationZ(0.0f);
    Tween::RotateZ(o, 180.0f, 0.1f, Tween::RotateMode::Fast).SetEase(Tween::Ease::Linear);
    h.Frames(5);
    EXPECT_NEAR(o.Transform().LocalRotationZ(), 90.0f, 1e-3) << "a half turn goes by increasing angle";
}

TEST_F(Tweens, LetterBoxPopSequence) {
    // Pop to 1.35 over 0.1 s after a delay, then back to 1 over 0.1 s.
    std::vector<std::string> log;
    Tween::Sequence s;
    // The second tween has to read its start value when its turn comes: at 0.2 s it is halfway
    // from 1.35 to 1, which is 1.175. A start read at creation would be 1 and give no way back.
    // The length counts the delay: 0.05 + 0.1 + 0.1 = 0.25 s.
    s.Append(Tween::ScaleTo(o, 1.35f, 0.1f).SetDelay(0.05f).SetEase(Tween::Ease::Linear))
        .Append(Tween::ScaleTo(o, 1.0f, 0.1f).SetEase(Tween::Ease::Linear))
        .OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(s.Length(), 0.25f);
    h.Frames(5);
    EXPECT_FLOAT_EQ(o.Transform().LocalScale().x, 1.0f);
    h.Frames(10);
    EXPECT_NEAR(o.Transform().LocalScale().x, 1.35f, 1e-4);
    h.Frames(5);
    EXPECT_NEAR(o.Transform().LocalScale().x, 1.175f, 1e-4);
    h.Frames(5);
    EXPECT_NEAR(o.Transform().LocalScale().x, 1.0f, 1e-4);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

TEST_F(Tweens, BannerSequenceWithIntervalCallbackJoinAndSequenceEase) {
    float a = 0.0f, b = 0.0f;
    std::vector<std::string> log;
    Tween::Sequence s;
    // Join runs beside the tween before it, so the pair takes 0.3 s, not 0.6. With the interval of
    // 0.2 and the last 0.1 the length is 0.6 s; the callback adds no time and comes before done.
    s.Append(Tween::To<float>([&] { return a; }, [&](float x) { a = x; }, 1.0f, 0.3f).SetEase(Tween::Ease::Linear))
        .Join(Tween::To<float>([&] { return b; }, [&](float x) { b = x; }, 1.0f, 0.3f).SetEase(Tween::Ease::Linear))
        .AppendInterval(0.2f)
        .Append(Tween::To<float>([&] { return a; }, [&](float x) { a = x; }, 0.0f, 0.1f).SetEase(Tween::Ease::Linear))
        .AppendCallback([&] { log.push_back("cb"); })
        .OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(s.Length(), 0.6f);
    h.Frames(30);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    h.Frames(20);
    EXPECT_FLOAT_EQ(a, 1.0f) << "interval";
    h.Frames(10);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"cb", "done"}));

    float c = 0.0f;
    Tween::Sequence eased;
    eased.Append(Tween::To<float>([&] { return c; }, [&](float x) { c = x; }, 1.0f, 1.0f).SetEase(Tween::Ease::Linear))
        .SetEase(Tween::Ease::OutExpo);
    h.Frames(50);
    EXPECT_NEAR(c, Tween::Evaluate(Tween::Ease::OutExpo, 0.5f), 1e-4) << "the sequence ease remaps the timeline";
}

TEST_F(Tweens, SequenceLoopsRepeatTheIntervalsToo) {
    int calls = 0;
    Tween::Sequence s;
    // One play lasts 0.1 + 0.1 = 0.2 s with the callback in its middle, so calls come at 0.1, 0.3
    // and 0.5 s and the sequence ends at 0.6 s, before the 0.65 s mark.
    s.PrependInterval(0.1f).AppendCallback([&] { ++calls; }).AppendInterval(0.1f).SetLoops(3);
    h.Seconds(0.65);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(s.IsActive());
}

struct Awaiter : Engine::Component {
    ENGINE_COMPONENT(Awaiter)
    bool finished = false;
    // Suspends until the tween behind the handle has ended. The handle is taken by value, so the
    // coroutine frame holds its own copy across the suspension.
    Engine::Routine Run(Tween::Handle t) {
        co_await Engine::Wait::For(t);
        finished = true;
    }
};

TEST_F(Tweens, ARoutineAwaitsATween) {
    auto& a = o.AddComponent<Awaiter>();
    auto t = Tween::MoveTo(o, {1, 2, 0}, 0.5f).SetEase(Tween::Ease::OutSine);
    a.StartRoutine(a.Run(t));
    h.Seconds(0.49);
    EXPECT_FALSE(a.finished);
    h.Seconds(0.05);
    EXPECT_TRUE(a.finished);
    EXPECT_FLOAT_EQ(o.Transform().WorldPosition().y, 2.0f);
}

}  // namespace
