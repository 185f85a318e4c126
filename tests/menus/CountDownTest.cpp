/*
 * Checks a countdown that lowers its number once a second, raises onCount at each step and raises
 * onCountDownFinished one second after the last step. CountFixture activates the countdown once
 * its fields are set and counts both events, while the tests advance the harness's time and
 * compare text and counters.
 */
#include <gtest/gtest.h>

#include "menus/CountDown.h"
#include "tests/support/Harness.h"

namespace {

struct CountFixture {
    explicit CountFixture(int from = 5, bool displayZero = true) {
        Engine::Object& o = h.World().CreateObject("CountDown");
        text = &o.AddComponent<UI::Label>();
        o.SetActive(false);
        count = &o.AddComponent<CountDown>();
        count->countDownFrom = from;
        count->displayZero = displayZero;
        count->countDownText = text;
        // Both handlers capture this, so the fixture must not be copied or moved.
        count->onCount.AddConfigured([this] { ++steps; });
        count->onCountDownFinished.AddConfigured([this] { ++finished; });
        o.SetActive(true);
    }
    TestSupport::Harness h{0.01};
    UI::Label* text = nullptr;
    CountDown* count = nullptr;
    int steps = 0;
    int finished = 0;
};

TEST(CountDown, CountsFromFiveToZeroThenFinishesASecondLater) {
    CountFixture f;
    f.h.Frame();
    EXPECT_EQ(f.text->Text(), "5");
    for (const char* expected : {"4", "3", "2", "1", "0"}) {
        f.h.Seconds(1.0);
        EXPECT_EQ(f.text->Text(), expected);
    }
    EXPECT_EQ(f.steps, 5);
    EXPECT_FALSE(f.count->countDownActive);
    // The finish is due one second after "0" appears: not yet at 0.99 s, but done at 1.01 s.
    f.h.Seconds(0.99);
    EXPECT_EQ(f.finished, 0);
    f.h.Seconds(0.02);
    EXPECT_EQ(f.finished, 1);
    f.h.Seconds(3.0);
    EXPECT_EQ(f.steps, 5);
    EXPECT_EQ(f.text->Text(), "0");
}

TEST(CountDown, FromZeroShowsMinusOneOrNothing) {
    for (bool displayZero : {true, false}) {
        CountFixture f(0, displayZero);
        f.h.Frame();
        EXPECT_EQ(f.text->Text(), "0");
        // The number is lowered before the end is tested, so 0 becomes -1 in a single step;
        // without displayZero the text is cleared instead.
        f.h.Seconds(1.0);
        EXPECT_EQ(f.text->Text(), displayZero ? "-1" : "");
        EXPECT_EQ(f.steps, 1);
        f.h.Seconds(1.01);
        EXPECT_EQ(f.finished, 1);
    }
}

TEST(CountDown, StartCountAfterTheEndDoesNothing) {
    CountFixture f(1);
    // From 1, the step comes at 1 s and the finish at 2 s, so 2.5 s lies past the end.
    f.h.Seconds(2.5);
    ASSERT_EQ(f.finished, 1);
    f.count->StartCount();
    f.h.Seconds(3.0);
    EXPECT_EQ(f.steps, 1);
    EXPECT_EQ(f.finished, 1);
}

TEST(CountDown, StartCountDuringACountStepsTwiceAsOften) {
    CountFixture f(4);
    f.h.Frame();
    // A second count now runs beside the first on the same number, so one second takes it from 4
    // to 2.
    f.count->StartCount();
    f.h.Seconds(1.0);
    EXPECT_EQ(f.text->Text(), "2");
    EXPECT_EQ(f.steps, 2);
}

TEST(CountDown, CountsWithoutAText) {
    CountFixture f(2);
    // The fixture has already activated the countdown, yet the label is still empty, because the
    // first number is written in a frame and not on activation.
    f.count->countDownText = nullptr;
    f.h.Seconds(3.5);
    EXPECT_EQ(f.steps, 2);
    EXPECT_EQ(f.finished, 1);
    EXPECT_EQ(f.text->Text(), "");
}

TEST(CountDown, InactiveCountDoesNotRun) {
    TestSupport::Harness h{0.01};
    Engine::Object& o = h.World().CreateObject("CountDown");
    o.SetActive(false);
    auto& count = o.AddComponent<CountDown>();
    int steps = 0;
    count.onCount.AddConfigured([&] { ++steps; });
    // The object is enabled below, but the cleared flag keeps it from counting; a first step would
    // have come after one second.
    count.countDownActive = false;
    o.SetActive(true);
    h.Seconds(6.0);
    EXPECT_EQ(steps, 0);
}

}  // namespace
