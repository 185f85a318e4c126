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
    for (int i = 0; i < 7; ++i) f.monthSwitch->PreviousMonth();
    EXPECT_EQ(f.Header(), "- next - AĞUSTOS 2023");
    for (int i = 0; i < 8; ++i) f.monthSwitch->NextMonth();
    EXPECT_EQ(f.Header(), "prev - today NİSAN 2024");
}

}  // namespace
