#include <gtest/gtest.h>

#include "menus/TimeLeftToNewDay.h"
#include "platform/time/Clock.h"
#include "platform/time/FakeClock.h"
#include "tests/support/Harness.h"

namespace {

using Engine::DateTime;

struct CountdownFixture {
    explicit CountdownFixture(DateTime now) : clock(std::make_shared<Engine::FakeClock>(now)) {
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
    f.Second();
    // At midnight exactly the next day's whole span is left; no tick sees zero.
    EXPECT_EQ(f.text->Text(), "00:00:00");
    EXPECT_EQ(f.midnights, 0);
    f.Second();
    EXPECT_EQ(f.text->Text(), "23:59:59");
}

TEST(TimeLeftToNewDay, EndsWithItsObject) {
    CountdownFixture f(DateTime(2024, 5, 6, 12, 0, 0));
    f.object->SetActive(true);
    f.object->SetActive(false);
    f.Second();
    EXPECT_EQ(f.text->Text(), "12:00:00");
}

}  // namespace
