/*
 * Checks named variables, their storage in preferences and a list of shared pointers. The registry
 * and the preferences are static, so the test class resets the registry around each test and keeps
 * preferences in memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Preferences.h"
#include "platform/variables/Registry.h"
#include "platform/variables/SharedList.h"

namespace {

struct VariablesTest : ::testing::Test {
    void SetUp() override {
        Engine::Preferences::UseMemory();
        Variables::Registry::Reset();
    }
    void TearDown() override { Variables::Registry::Reset(); }
};

TEST_F(VariablesTest, EveryWriteRaisesEvenWhenUnchanged) {
    auto& state = Variables::Registry::String("activeUIState", "game");
    std::vector<std::string> seen;
    state.OnValueChanged.Add([&](const std::string& v) { seen.push_back(v); });
    state.SetValue("popup_hint");
    state.SetValue("popup_hint");
    EXPECT_EQ(seen, (std::vector<std::string>{"popup_hint", "popup_hint"}));
    EXPECT_EQ(&Variables::Registry::String("activeUIState"), &state) << "one variable per name";
}

TEST_F(VariablesTest, PreferenceBackingSurvivesARestart) {
    auto& volume = Variables::Registry::Float("musicVolume", 0.5f);
    // Nothing is stored yet, so binding leaves the default of 0.5. Later writes go to the
    // preference too.
    volume.BindToPreference("musicVolume");
    EXPECT_FLOAT_EQ(volume.Value(), 0.5f);
    volume.SetValue(0.25f);
    auto& vib = Variables::Registry::Bool("vibration", true);
    vib.BindToPreference("vibration");
    vib.SetValue(false);
    // Drops the variables but not the in-memory preferences. The values written above differ from
    // the defaults passed below, so a lost value would show up as 0.5 or true.
    Variables::Registry::Reset();  // a new run with the same stored preferences
    auto& again = Variables::Registry::Float("musicVolume", 0.5f);
    again.BindToPreference("musicVolume");
    EXPECT_FLOAT_EQ(again.Value(), 0.25f);
    auto& vib2 = Variables::Registry::Bool("vibration", true);
    vib2.BindToPreference("vibration");
    EXPECT_FALSE(vib2.Value());
}

TEST(SharedListTest, ClearAndAppendKeepOrder) {
    int a = 1, b = 2;
    Variables::SharedList<int> list;
    list.Add(&a);
    list.Add(&b);
    EXPECT_EQ(list.Count(), 2u);
    EXPECT_EQ(list.At(1), &b);
    // An index past the end gives null instead of failing. The list holds pointers to the test's
    // own integers, not copies.
    EXPECT_EQ(list.At(5), nullptr);
    list.Clear();
    EXPECT_EQ(list.Count(), 0u);
}

}  // namespace
