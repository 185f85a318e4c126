/*
 * Checks how many day marks are on for a list of played dates. StreakFixture stops the clock at 10
 * March 2024, 15:30, and creates fourteen marks; Played adds dates by their distance from that
 * day, and Shown counts the marks that are on. Today's mark is on whether or not today was played,
 * and the days before it count back to the first one missing.
 */
#include <gtest/gtest.h>

#include "menus/DailyStreakController.h"
#include "menus/DailyStreakManager.h"
#include "platform/time/Clock.h"
#include "platform/time/FakeClock.h"
#include "tests/support/Harness.h"

namespace {

using Engine::DateTime;

struct StreakFixture {
    StreakFixture() {
        Engine::Clock::SetCurrent(std::make_shared<Engine::FakeClock>(DateTime(2024, 3, 10, 15, 30, 0)));
        Engine::Object& root = h.World().CreateObject("Streak");
        manager = &root.AddComponent<DailyStreakManager>();
        manager->gameState = &state;
        for (int i = 0; i < 14; ++i)
            manager->dailyStreakOKs.emplace_back(h.World().CreateObject("OK " + std::to_string(i), &root));
    }
    // The clock is shared static state, so the fixed one is removed before the next test.
    ~StreakFixture() { Engine::Clock::SetCurrent(nullptr); }

    int Shown() const {
        int n = 0;
        for (const auto& mark : manager->dailyStreakOKs) n += mark->ActiveSelf() ? 1 : 0;
        return n;
    }
    // Days before 2024-03-10, at midnight.
    void Played(std::initializer_list<int> daysBack) {
        // Dates are compared with their time of day, and these lie at midnight. The clock stands
        // at 15:30, so the manager has to drop that time before it steps back.
        for (int d : daysBack) state.playedDates.push_back(DateTime(2024, 3, 10).AddDays(-d));
    }

    TestSupport::Harness h{0.01};
    Crossword::GameState state;
    DailyStreakManager* manager = nullptr;
};

TEST(DailyStreakManager, CountsTodayAndTheUnbrokenDaysBeforeIt) {
    struct Case {
        std::vector<int> daysBack;
        int marks;
    };
    const Case cases[] = {
        {{0, 1}, 2},     // today and yesterday, not the day before
        {{1, 2}, 3},     // yesterday and the day before, today absent
        {{}, 1},         // nothing before today
        {{0, 2, 3}, 1},  // a gap yesterday breaks the streak
    };
    for (const Case& c : cases) {
        StreakFixture f;
        // Played takes an initializer list, to which a vector does not convert, so the days go in
        // one by one.
        for (int d : c.daysBack) f.Played({d});
        f.manager->CalculateStreaks();
        EXPECT_EQ(f.Shown(), c.marks);
        for (int i = 0; i < c.marks; ++i)
            EXPECT_TRUE(f.manager->dailyStreakOKs[static_cast<std::size_t>(i)]->ActiveSelf());
    }
}

TEST(DailyStreakManager, DatesCompareByExactTime) {
    StreakFixture f;
    // The day before was played, but at noon; that is not equal to 9 March 00:00, so the count
    // ends with today.
    f.state.playedDates.push_back(DateTime(2024, 3, 9, 12, 0, 0));
    f.manager->CalculateStreaks();
    EXPECT_EQ(f.Shown(), 1);
}

TEST(DailyStreakManager, StopsAfterTwelveDaysWithAnErrorLine) {
    StreakFixture f;
    // Today and thirteen earlier days would fill all fourteen marks, but the search stops after
    // twelve steps back, which gives 1 + 12 = 13.
    f.Played({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    f.manager->CalculateStreaks();
    EXPECT_EQ(f.Shown(), 13);
    EXPECT_TRUE(f.h.Log().Contains("[DailyStreakManager] Loop safe exceeded"));
}

TEST(DailyStreakManager, MissingStateShowsTodayOnly) {
    StreakFixture f;
    // Without a state there are no dates to search, so the manager logs this and falls back to
    // today's mark.
    f.manager->gameState = nullptr;
    f.manager->CalculateStreaks();
    EXPECT_EQ(f.Shown(), 1);
    EXPECT_TRUE(f.h.Log().Contains("[DailyStreakManager] gameState is not set"));
}

TEST(DailyStreakController, RecomputesOnEveryEnabling) {
    StreakFixture f;
    Engine::Object& o = f.h.World().CreateObject("Controller");
    o.SetActive(false);
    o.AddComponent<DailyStreakController>().dailyStreakManager = f.manager;
    f.Played({1});
    // No frame runs before the check: the marks are right as soon as SetActive returns.
    o.SetActive(true);
    EXPECT_EQ(f.Shown(), 2);
    o.SetActive(false);
    // Played just extends the list; the next enabling counts it again and reaches 10, 9 and 8
    // March.
    f.Played({2});
    o.SetActive(true);
    EXPECT_EQ(f.Shown(), 3);
}

}  // namespace
