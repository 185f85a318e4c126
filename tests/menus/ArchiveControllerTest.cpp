/*
 * Checks that the archive controller paints daily stars into the calendar, repaints them after a
 * month change, and turns a tap on a day into a selected date and a change of screen. The tests
 * build an ArchiveWorld at 20 January 2024 and act through its calendar or month switch.
 */
#include <gtest/gtest.h>

#include "tests/menus/ArchiveControllerFixture.h"

namespace {

using ArchiveTest::ArchiveWorld;
using Engine::DateTime;

TEST(ArchiveController, PaintsEachDaysCompletedDailiesAfterEveryRebuild) {
    ArchiveWorld f(DateTime(2024, 1, 20, 10, 0, 0), {{"tr_dp2401", "10_ds", 1.0f},
                                                     {"tr_dp2401", "10_dm", 1.0f},
                                                     {"tr_dp2401", "10_db", 1.0f},
                                                     {"tr_dp2401", "11_ds", 0.999f},
                                                     {"tr_dp2401", "11_dm", 0.5f},
                                                     {"tr_dp2401", "11_db", 1.0f},
                                                     {"tr_dp2312", "31_dm", 1.0f}});
    EXPECT_EQ(f.Stars(DateTime(2024, 1, 10)), 3);
    // Three dailies are saved for this day, but 0.999 and 0.5 do not count as completed, which
    // leaves one star.
    EXPECT_EQ(f.Stars(DateTime(2024, 1, 11)), 1);
    EXPECT_EQ(f.Stars(DateTime(2024, 1, 12)), 0);
    // December's progress lies in another pack, tr_dp2312, so its star shows that the controller
    // looked the month up again.
    f.monthSwitch->PreviousMonth();
    EXPECT_EQ(f.Stars(DateTime(2023, 12, 31)), 1);
    EXPECT_EQ(f.Stars(DateTime(2023, 12, 30)), 0);
}

TEST(ArchiveController, AMonthWithoutProgressPaintsNoStars) {
    ArchiveWorld f(DateTime(2024, 1, 20, 10, 0, 0), {});
    // Unpainted stars would give -2, so 0 means the cells were painted as available even without a
    // saved month.
    for (int d = 1; d <= 31; ++d) EXPECT_EQ(f.Stars(DateTime(2024, 1, d)), 0) << d;
}

TEST(ArchiveController, TappingADayOpensItsDailySelection) {
    ArchiveWorld f(DateTime(2024, 1, 20, 10, 0, 0), {});
    f.calendar->OnDayClick(DateTime(2024, 1, 7));
    EXPECT_EQ(f.state.selectedCalendarDate, DateTime(2024, 1, 7));
    EXPECT_EQ(f.states->activeState, "daily_puzzle_select");
}

TEST(ArchiveController, StopsListeningWhenDisabled) {
    ArchiveWorld f(DateTime(2024, 1, 20, 10, 0, 0), {});
    // The calendar can still report a tap, but the disabled controller no longer listens, so no
    // date is stored.
    f.archiveObject->SetActive(false);
    f.calendar->OnDayClick(DateTime(2024, 1, 7));
    EXPECT_FALSE(f.state.selectedCalendarDate.has_value());
    EXPECT_EQ(f.calendar->OnCalendarUpdatedEvent.ListenerCount(), 0u);
}

}  // namespace
