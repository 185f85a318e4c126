/*
 * Checks that DateTime::Now and DateTime::Today read whichever clock was given to
 * Clock::SetCurrent, and that the system clock returns local time. A FakeClock makes the first
 * part exact; the system clock can only be checked within limits, by reading it between or beside
 * other time sources.
 */
#include "platform/time/Clock.h"

#include <ctime>
#include <memory>

#include <gtest/gtest.h>

#include "platform/time/FakeClock.h"
#include "platform/time/SystemClock.h"
#include "tests/platform/time/ScopedTimeZone.h"
#include "tests/platform/time/TimePrinters.h"

namespace {

using Engine::Clock;
using Engine::DateTime;
using Engine::FakeClock;
using Engine::TimeSpan;

// The current clock is shared by the whole process, so it is reset after each test; otherwise a
// fake would still be in force in the next one.
class ClockTest : public testing::Test {
protected:
    void TearDown() override { Clock::SetCurrent(nullptr); }
};

TEST_F(ClockTest, InjectedClockIsWhatDateTimeReads) {
    auto fake = std::make_shared<FakeClock>(DateTime(2024, 3, 31, 23, 59, 59));
    Clock::SetCurrent(fake);
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 3, 31, 23, 59, 59));
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 3, 31));

    fake->AdvanceSeconds(1.5);
    // 1.5 s after 23:59:59 is half a second into 1 April. A tick is 100 ns, so the half second is
    // 5,000,000 ticks.
    EXPECT_EQ(DateTime::Now(), DateTime::FromParts(2024, 4, 1, 0, 0, 0, 5'000'000));
    fake->Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 4, 2));
    fake->Set(DateTime(2023, 8, 5));
    EXPECT_EQ(Clock::Current().Now(), DateTime(2023, 8, 5));
}

TEST_F(ClockTest, NoClockMeansTheSystemClock) {
    Clock::SetCurrent(std::make_shared<FakeClock>(DateTime(2000, 1, 1)));
    // The fake is set first so that null is seen to replace it.
    Clock::SetCurrent(nullptr);
    EXPECT_NE(dynamic_cast<Engine::SystemClock*>(&Clock::Current()), nullptr);
}

TEST_F(ClockTest, SystemClockGivesLocalTimeOfTheZone) {
    const Engine::SystemClock clock;
    DateTime utc;
    DateTime tokyo;
    {
        TimeTest::ScopedTimeZone zone("UTC");
        utc = clock.Now();
    }
    {
        TimeTest::ScopedTimeZone zone("Asia/Tokyo");  // +9 h, no daylight saving
        tokyo = clock.Now();
    }
    // Tokyo is read second, so what remains after taking off 9 hours is the time that passed
    // between the readings: not negative, and well under a minute.
    const TimeSpan gap = TimeSpan(tokyo.Ticks() - utc.Ticks()) - TimeSpan::FromHours(9);
    EXPECT_GE(gap, TimeSpan());
    EXPECT_LT(gap, TimeSpan::FromMinutes(1));

    TimeTest::ScopedTimeZone zone("UTC");
    const std::time_t before = std::time(nullptr);
    const DateTime now = clock.Now();
    const std::time_t after = std::time(nullptr);
    // Under UTC, local time minus 1970-01-01 is Unix time, which can be compared with std::time.
    const std::int64_t seconds = (now.Ticks() - DateTime(1970, 1, 1).Ticks()) / TimeSpan::TicksPerSecond;
    // time() is coarse and lags the system clock by a few ms, so a second boundary may fall between them.
    EXPECT_GE(seconds, static_cast<std::int64_t>(before) - 1);
    EXPECT_LE(seconds, static_cast<std::int64_t>(after) + 1);
}

}  // namespace
