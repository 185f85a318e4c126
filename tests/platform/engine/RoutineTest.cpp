/*
 * Checks when coroutine routines and delayed calls run, measured in frames of a fixed 10 ms step.
 * The runner's routines log the frame number around their waits, so a test can state exactly when
 * one resumed. Starting a routine runs it at once up to its first wait, and later parts run inside
 * frames. The remaining tests cover what ends a routine or call early: a stop, a cancel, an
 * inactive or destroyed object, or an exception.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "tests/support/Harness.h"

namespace {

class Runner : public Engine::Component {
    ENGINE_COMPONENT(Runner)
    std::vector<std::string> log;
    std::uint64_t Frame() const { return GetWorld()->FrameCount(); }

    Engine::Routine Seconds(float s) {
        log.push_back("begin@" + std::to_string(Frame()));
        co_await Engine::Wait::Seconds(s);
        log.push_back("end@" + std::to_string(Frame()));
    }
    Engine::Routine Child() {
        log.push_back("child");
        co_await Engine::Wait::NextFrame();
        log.push_back("child done@" + std::to_string(Frame()));
    }
    Engine::Routine Parent() {
        log.push_back("parent");
        co_await Child();
        log.push_back("parent done@" + std::to_string(Frame()));
    }
    // Logs before it waits, so the start alone gives one tick and each later frame in which it
    // resumes gives one more.
    Engine::Routine Forever() {
        for (;;) {
            log.push_back("tick");
            co_await Engine::Wait::NextFrame();
        }
    }
    Engine::Routine EndOfFrame() {
        co_await Engine::Wait::EndOfFrame();
        log.push_back("eof@" + std::to_string(Frame()));
    }
    Engine::Routine Throws() {
        // The wait moves the exception out of StartRoutine and into a frame, where the engine has
        // to deal with it.
        co_await Engine::Wait::NextFrame();
        throw std::runtime_error("boom");
    }
};

struct Fixture : ::testing::Test {
    // The harness must be declared before the runner, because members are built in that order and
    // the runner is made in its world.
    TestSupport::Harness h{0.01};
    Runner& r = h.World().CreateObject("runner").AddComponent<Runner>();
};

TEST_F(Fixture, StartingRunsToTheFirstWaitAndSecondsLandOnExactTicks) {
    h.Frame();  // frame 1
    // As a float, 0.07 is slightly more than seven steps of 0.01. A plain comparison of the two
    // could resume a frame late, in frame 9, where the test demands frame 8.
    r.StartRoutine(r.Seconds(0.07f));
    EXPECT_EQ(r.log, (std::vector<std::string>{"begin@1"}));
    h.Frames(6);
    EXPECT_EQ(r.log.size(), 1u);
    h.Frame();  // 7 steps of 10 ms = 0.07 s
    EXPECT_EQ(r.log.back(), "end@8");
}

TEST_F(Fixture, ZeroSecondsResumesOnTheNextFrame) {
    h.Frame();
    r.StartRoutine(r.Seconds(0.0f));
    EXPECT_EQ(r.log.size(), 1u);
    // A wait of zero still gives up the current frame: it began in frame 1 and ends in frame 2,
    // not inside StartRoutine.
    h.Frame();
    EXPECT_EQ(r.log.back(), "end@2");
}

TEST_F(Fixture, AwaitingAnotherRoutine) {
    h.Frame();
    r.StartRoutine(r.Parent());
    EXPECT_EQ(r.log, (std::vector<std::string>{"parent", "child"}));
    h.Frame();
    // The parent resumes in the same frame as its child finishes, so awaiting a routine costs no
    // extra frame.
    EXPECT_EQ(r.log, (std::vector<std::string>{"parent", "child", "child done@2", "parent done@2"}));
}

TEST_F(Fixture, RoutinesEndWhenTheObjectIsInactiveNotWhenTheComponentIsDisabled) {
    r.StartRoutine(r.Forever());
    r.SetEnabled(false);
    h.Frame();
    // One tick came from the start and one from the frame run while the component was disabled.
    EXPECT_EQ(r.log.size(), 2u) << "disabling only the component keeps the routine";
    r.GetObject().SetActive(false);
    h.Frames(3);
    EXPECT_EQ(r.log.size(), 2u);
    r.GetObject().SetActive(true);
    h.Frames(3);
    EXPECT_EQ(r.log.size(), 2u) << "reactivating does not revive it";
    // The routine was dropped, not paused: nothing is left that a later activation could resume.
    EXPECT_EQ(h.World().RunningRoutineCount(), 0u);
}

TEST_F(Fixture, StartingOnAnInactiveObjectWarnsAndDoesNothing) {
    r.GetObject().SetActive(false);
    const auto handle = r.StartRoutine(r.Forever());
    EXPECT_FALSE(handle.IsValid());
    // The body did not run even up to its first wait, or there would be one tick.
    EXPECT_TRUE(r.log.empty());
    EXPECT_EQ(h.Log().Texts(Engine::LogLevel::Warning).size(), 1u);
}

TEST_F(Fixture, StopByHandleAndEndOfFrame) {
    const auto handle = r.StartRoutine(r.Forever());
    r.StopRoutine(handle);
    r.StopRoutine(handle);  // no-op
    h.Frame();
    // The single tick is from the start, before the stop; the frame after it added none.
    EXPECT_EQ(r.log.size(), 1u);
    r.log.clear();
    h.Frame();
    r.StartRoutine(r.EndOfFrame());
    EXPECT_TRUE(r.log.empty());
    h.Frame();
    // Two frames had run before the start, so the end of the next one is in frame 3.
    EXPECT_EQ(r.log, (std::vector<std::string>{"eof@3"}));
}

TEST_F(Fixture, AnExceptionEndsOnlyThatRoutineAndIsLogged) {
    r.StartRoutine(r.Throws());
    r.StartRoutine(r.Forever());
    h.Frames(2);
    // The three ticks are one from the start and two from the frames, so the other routine's
    // exception cost this one nothing.
    EXPECT_EQ(r.log.size(), 3u);
    const auto errors = h.Log().Texts(Engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // The log text names the component class, the object and the exception's message, which is
    // what leads back to the failing routine.
    EXPECT_NE(errors[0].find("Runner.routine on \"runner\": boom"), std::string::npos) << errors[0];
}

TEST_F(Fixture, DelayedCallsRunInDueOrderAndCanBeCancelled) {
    std::string order;
    r.Invoke("click", 0.1f, [&] { order += "click "; });
    r.Invoke("release", 0.05f, [&] { order += "release "; });
    r.Invoke("same", 0.1f, [&] { order += "same "; });
    r.Invoke("gone", 0.02f, [&] { order += "gone "; });
    EXPECT_TRUE(r.IsInvoking("gone"));
    r.CancelInvoke("gone");
    EXPECT_FALSE(r.IsInvoking("gone"));
    h.Seconds(0.2);
    // The call due at 0.05 s comes first although it was added second. The two due at 0.1 s keep
    // the order in which they were added.
    EXPECT_EQ(order, "release click same ");
}

TEST_F(Fixture, DelayedCallOfADestroyedComponentNeverRuns) {
    bool ran = false;
    r.Invoke("x", 0.05f, [&] { ran = true; });
    Engine::Destroy(&r.GetObject());
    h.Seconds(0.1);
    EXPECT_FALSE(ran);
}

TEST_F(Fixture, ExceptionsInLifecycleAreLoggedAndTheFrameGoesOn) {
    struct Bad : Engine::Component {
        ENGINE_COMPONENT(Bad)
        int updates = 0;
        void OnUpdate() override {
            // Counted before the throw, so a total of 2 shows that the component is still updated
            // after its first exception.
            ++updates;
            throw std::out_of_range("Index is out of range of the grid.");
        }
    };
    auto& bad = h.World().CreateObject("grid").AddComponent<Bad>();
    h.Frames(2);
    EXPECT_EQ(bad.updates, 2);
    EXPECT_TRUE(h.Log().ContainsPart("Index is out of range of the grid."));
}

TEST_F(Fixture, PostedCallsRunInTheNextFrame) {
    int n = 0;
    h.World().Post([&] { ++n; });
    // Post only queues the call, so nothing has run yet when it returns.
    EXPECT_EQ(n, 0);
    h.Frame();
    EXPECT_EQ(n, 1);
}

}  // namespace
