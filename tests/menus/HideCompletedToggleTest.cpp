/*
 * Checks that the hide-completed switch reads its stored preference on creation and writes each
 * change before telling listeners.
 */
#include <gtest/gtest.h>

#include "menus/HideCompletedToggle.h"
#include "tests/menus/PackScrollerControllerFixture.h"

namespace {

TEST(HideCompletedToggle, ReadsTheStoredChoiceWhenCreated) {
    // Only a stored 1 means on; 2 counts as off, like 0.
    for (int stored : {0, 1, 2}) {
        MenusTest::ListFixture f;
        Engine::Preferences::SetInt("hideCompleted", stored);
        HideCompletedToggle& toggle = f.MakeSwitch();
        EXPECT_EQ(toggle.IsOn(), stored == 1);
    }
}

TEST(HideCompletedToggle, StoresEveryChangeThenTellsItsListeners) {
    MenusTest::ListFixture f;
    HideCompletedToggle& first = f.MakeSwitch();
    std::vector<std::pair<bool, int>> heard;
    // Reading the preference inside the listener proves the order: notifying before storing would
    // record -1 or the previous value.
    Engine::ScopedSubscription sub = first.OnValueChanged.Add(
        [&](bool v) { heard.emplace_back(v, Engine::Preferences::GetInt("hideCompleted", -1)); });
    first.mainToggle->SetIsOn(true);
    first.mainToggle->SetIsOn(false);
    EXPECT_EQ(heard, (std::vector<std::pair<bool, int>>{{true, 1}, {false, 0}}));
    // Called directly, without the toggle widget, it must still store the choice that the second
    // switch reads.
    first.OnToggle(true);
    HideCompletedToggle& second = f.MakeSwitch();
    EXPECT_TRUE(second.IsOn());
}

TEST(HideCompletedToggle, WithoutAToggleItIsOff) {
    MenusTest::ListFixture f;
    auto& hide = f.Make("Bare").AddComponent<HideCompletedToggle>();
    EXPECT_FALSE(hide.IsOn());
}

}  // namespace
