/*
 * Tests the countdown to midnight and its OnMidnight event with a fake wall clock. The fixture
 * leaves the object inactive, so a test starts the countdown by activating it. The remaining time
 * is read from the clock, not counted down, and a change of date raises the event once however far
 * the clock has jumped.
 */
#include <gtest/gtest.h>

#include "menus/TimeLeftToNewDay.h"
#include "platform/time/Clock.h"
#include "platform/time/FakeClock.h"
#include "tests/support/Harness.h"

namespace {

using Engine::DateTime;

struct CountdownFixture {
    explicit CountdownFixture(DateTime now) : clock(std::make_shared<Engine::FakeClock>(now)) {
        // The current clock is shared by the whole process: it is set before the countdown exists
        // and taken back in the destructor.
        Engine::Clock::SetCurrent(clock);
        object = &h.World().CreateObject("TimeLeft");
        text = &object->AddComponent<UI::Label>();
        object->SetActive(false);
        timeLeft = &object->AddComponent<TimeLeftToNewDay>();
        timeLeft->timeLeftToNewDayText = text;
        timeLeft->OnMidnight.Add([this] { ++midnights; });
    }
    ~CountdownFixture() { Engine::Clock::SetCurrent(nullptr); }
    // Game time and the wall clock move together, as on a device.
    void Second() {
        // The wall clock moves first, so the frames run by the harness already see the new second.
        clock->AdvanceSeconds(1.0);
        h.Seconds(1.0);
    }

    TestSupport::Harness h{0.01};
    std::shared_ptr<Engine::FakeClock> clock;
    Engine::Object* object = nullptr;
    UI::Label* text = nullptr;
    TimeLeftToNewDay* timeLeft = nullptr;
    int midnights = 0;
};

TEST(TimeLeftToNewDay, ShowsWholeSecondsToMidnight) {
    CountdownFixture f(*DateTime::FromParts(2024, 5, 6, 21, 14, 5, 3'000'000));
    f.object->SetActive(true);
    // From 21:14:05 sharp 02:45:55 would be left. The extra part of a second takes it below that,
    // and the text cuts down to 54.
    EXPECT_EQ(f.text->Text(), "02:45:54");
    f.Second();
    EXPECT_EQ(f.text->Text(), "02:45:53");
}

TEST(TimeLeftToNewDay, RunsThroughMidnightIntoTheNewDay) {
    CountdownFixture f(DateTime(2024, 5, 6, 23, 59, 58));
    f.object->SetActive(true);
    EXPECT_EQ(f.text->Text(), "00:00:02");
    f.Second();
    EXPECT_EQ(f.text->Text(), "00:00:01");
    EXPECT_EQ(f.midnights, 0);
    f.Second();
    // At midnight exactly the next day's whole span is left: the new date, not a zero, is the sign.
    EXPECT_EQ(f.midnights, 1);
    f.Second();
    // One second into the new day, and the event has not been raised again.
    EXPECT_EQ(f.text->Text(), "23:59:59");
    EXPECT_EQ(f.midnights, 1);
}

TEST(TimeLeftToNewDay, AFrameAfterALongGapSeesTheNewDayOnce) {
    CountdownFixture f(DateTime(2024, 5, 31, 23, 59, 50));
    f.object->SetActive(true);
    // Asleep over midnight: the wall clock jumps nine hours while game time moves one frame.
    f.clock->Advance(Engine::TimeSpan::FromHours(9));
    f.h.Frame();
    EXPECT_EQ(f.midnights, 1);
    // Nine hours after 23:59:50 it is 08:59:50, which leaves 15:00:10.
    EXPECT_EQ(f.text->Text(), "15:00:10");
    f.Second();
    EXPECT_EQ(f.midnights, 1);
}

TEST(TimeLeftToNewDay, EnablingAfterMidnightPassedWhileInactiveRaisesIt) {
    CountdownFixture f(DateTime(2024, 5, 6, 23, 0, 0));
    f.object->SetActive(true);
    f.object->SetActive(false);
    f.clock->Advance(Engine::TimeSpan::FromHours(2));
    f.h.Frame();
    // While the object is inactive nobody watches the date, so the event waits.
    EXPECT_EQ(f.midnights, 0);
    f.object->SetActive(true);
    // Raised during the activation itself, with no frame in between. The time is now 01:00, hence
    // 23 hours left.
    EXPECT_EQ(f.midnights, 1);
    EXPECT_EQ(f.text->Text(), "23:00:00");
}

TEST(TimeLeftToNewDay, EndsWithItsObject) {
    CountdownFixture f(DateTime(2024, 5, 6, 12, 0, 0));
    f.object->SetActive(true);
    f.object->SetActive(false);
    f.Second();
    // The text stands still; a countdown still running would show 11:59:59.
    EXPECT_EQ(f.text->Text(), "12:00:00");
}

}  // namespace
