/*
 * Steps the archive calendar month by month and over a change of day, comparing the header text.
 * In that text a dash stands for a part not shown: next is missing in the current month, prev in
 * the first one.
 */
#include <gtest/gtest.h>

#include "tests/menus/ArchiveControllerFixture.h"

namespace {

using ArchiveTest::ArchiveWorld;
using Engine::DateTime;

TEST(MonthSwitch, StepsBetweenAugust2023AndTheCurrentMonth) {
    ArchiveWorld f(DateTime(2024, 4, 15, 10, 0, 0), {});
    EXPECT_EQ(f.monthSwitch->firstMonth, DateTime(2023, 8, 1));
    EXPECT_EQ(f.Header(), "prev - today NİSAN 2024");
    f.monthSwitch->PreviousMonth();
    EXPECT_EQ(f.Header(), "prev next - MART 2024");
    // March 2024 less seven months is August 2023, the lower limit; eight steps forward return to
    // April.
    for (int i = 0; i < 7; ++i) f.monthSwitch->PreviousMonth();
    EXPECT_EQ(f.Header(), "- next - AĞUSTOS 2023");
    for (int i = 0; i < 8; ++i) f.monthSwitch->NextMonth();
    EXPECT_EQ(f.Header(), "prev - today NİSAN 2024");
}

TEST(MonthSwitch, ANewDayOpensTodayAndANewMonth) {
    ArchiveWorld f(DateTime(2024, 4, 30, 23, 59, 50), {});
    // Nine hours on it is 08:59:50 on 1 May.
    f.clock->Advance(Engine::TimeSpan::FromHours(9));
    f.monthSwitch->OnNewDay();
    EXPECT_EQ(f.Header(), "prev - today MAYIS 2024");
    bool found = false;
    for (const auto& day : f.calendar->calendarDays) {
        if (day->DayDate() != DateTime(2024, 5, 1)) continue;
        found = true;
        EXPECT_FALSE(day->isLocked);
    }
    // Without this check the loop would pass even if the day were not in the calendar.
    EXPECT_TRUE(found);

    // A calendar left on an earlier month stays there; the new month is one step on.
    f.monthSwitch->PreviousMonth();
    f.clock->Set(DateTime(2024, 6, 1, 0, 0, 1));
    f.monthSwitch->OnNewDay();
    EXPECT_EQ(f.Header(), "prev next - NİSAN 2024");
    // Two steps, April to May and May to June, reach the new current month.
    f.monthSwitch->NextMonth();
    f.monthSwitch->NextMonth();
    EXPECT_EQ(f.Header(), "prev - today HAZİRAN 2024");
}

}  // namespace
