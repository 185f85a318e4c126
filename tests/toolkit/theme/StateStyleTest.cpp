/*
 * Tests the components that choose a style key for their links from a state: BoolStateStyle from a
 * flag, PointerStateStyle from pointer events. The tests call the setters or event handlers
 * directly and read the link's active key, with no frame in between. The keys are mostly not in
 * the fixture's themes, which does not matter here because no colour is compared.
 */
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "tests/toolkit/theme/ThemeFixture.h"
#include "toolkit/theme/BoolStateStyle.h"
#include "toolkit/theme/PointerStateStyle.h"
#include "toolkit/theme/UIColorLink.h"

namespace {

using namespace TavTools::TavTheme;

// With the default key off, a link starts with an empty key, so whatever key a test reads was set
// by the state component.
UIColorLink& MakeLink(ThemeTests::ThemeWorld& w) {
    auto& o = w.harness.World().CreateObject("button");
    o.AddComponent<UI::Image>();
    auto& link = o.AddComponent<UIColorLink>();
    link.useDefaultStyleKey = false;
    return link;
}

TEST(BoolStateStyleTest, SetAppliesTheKeyOfTheValueToEveryLink) {
    ThemeTests::ThemeWorld w;
    auto& a = MakeLink(w);
    auto& b = MakeLink(w);
    auto& style = w.harness.World().CreateObject("toggle").AddComponent<BoolStateStyle>();
    // Each entry is a link, its key for true and its key for false.
    style.boolControlledLinks = {{&a, "on_a", "off_a"}, {&b, "on_b", "off_b"}};
    EXPECT_EQ(a.ActiveStyleKey(), "") << "the initial value is not applied";
    style.SetBoolValue(true);
    EXPECT_EQ(a.ActiveStyleKey(), "on_a");
    EXPECT_EQ(b.ActiveStyleKey(), "on_b");
    style.SetBoolValue(false);
    EXPECT_TRUE(!style.BoolValue());
    EXPECT_EQ(a.ActiveStyleKey(), "off_a");
    EXPECT_EQ(b.ActiveStyleKey(), "off_b");
}

struct PointerCase {
    const char* name;
    std::vector<char> steps;  // e enter, x exit, d down, u up
    // An empty text means that the link has no highlight key.
    const char* highlighted;
    const char* expected;
};

class PointerStateStyleTest : public ::testing::TestWithParam<PointerCase> {};

TEST_P(PointerStateStyleTest, KeysFollowThePointer) {
    const PointerCase& c = GetParam();
    ThemeTests::ThemeWorld w;
    auto& link = MakeLink(w);
    auto& style = w.harness.World().CreateObject("button").AddComponent<PointerStateStyle>();
    // The keys are for the normal, highlighted and pressed states, in that order.
    style.buttonControlledLinks = {{&link, "normal", c.highlighted, "pressed"}};
    const UI::PointerEventData data;
    for (char s : c.steps) {
        if (s == 'e') style.OnPointerEnter(data);
        if (s == 'x') style.OnPointerExit(data);
        if (s == 'd') style.OnPointerDown(data);
        if (s == 'u') style.OnPointerUp(data);
    }
    EXPECT_EQ(link.ActiveStyleKey(), c.expected);
}

// A release looks at where the pointer is: inside gives the highlight key, or the normal one if
// that is empty, and outside gives the normal key. Entering with an empty highlight key changes
// nothing, so in the last case the link keeps "pressed" from the step before.
INSTANTIATE_TEST_SUITE_P(Cases, PointerStateStyleTest,
                         ::testing::Values(PointerCase{"Hover", {'e'}, "high", "high"},
                                           PointerCase{"Pressed", {'e', 'd'}, "high", "pressed"},
                                           PointerCase{"ReleasedInside", {'e', 'd', 'u'}, "high", "high"},
                                           PointerCase{"ReleasedAfterLeaving", {'e', 'd', 'x', 'u'}, "high", "normal"},
                                           PointerCase{
                                               "ReleasedInsideWithoutHighlightKey", {'e', 'd', 'u'}, "", "normal"},
                                           PointerCase{"EmptyHighlightLeavesTheKey", {'d', 'e'}, "", "pressed"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
