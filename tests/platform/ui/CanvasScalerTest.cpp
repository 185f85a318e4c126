/*
 * Checks how a canvas derives its scale from the screen size and how that scale sets its size in
 * canvas units. The scaler cases are pure calculations; the canvas test needs the fixture, and one
 * frame to take over a new screen size. Screen size and safe area belong to UI::Screen itself
 * rather than to an object, so tests set what they rely on.
 */
#include "platform/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

struct ScaleCase {
    float match;
    float width;
    float height;
    float expected;
};

class CanvasScalerCases : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScalerCases, PicksWidthOrHeightNeverABlend) {
    const ScaleCase c = GetParam();
    UI::CanvasScaler s;
    s.SetMatchWidthOrHeight(c.match);
    EXPECT_FLOAT_EQ(s.ComputeScale(c.width, c.height), c.expected);
}

// Width gives 1080 / 1080 = 1 and height 2400 / 1920 = 1.25 at the first size; 540 x 1200 gives
// 0.5 and 0.625. The 0.8 is (1080 / 2400) / (1080 / 1920). A blend would yield a value between the
// two.
INSTANTIATE_TEST_SUITE_P(Table, CanvasScalerCases,
                         ::testing::Values(ScaleCase{0.0f, 1080, 2400, 1.0f}, ScaleCase{1.0f, 1080, 2400, 1.25f},
                                           ScaleCase{0.5f, 1080, 2400, 1.25f},  // 0.8 is not within 0.001 of 0.5
                                           ScaleCase{0.8f, 1080, 2400, 1.0f},   // equals the aspect ratio quotient
                                           ScaleCase{0.0f, 540, 960, 0.5f}, ScaleCase{1.0f, 540, 1200, 0.625f}));

TEST(CanvasScaler, ConstantPixelSizeUsesItsFactor) {
    UI::CanvasScaler s;
    s.SetUiScaleMode(UI::CanvasScaler::ScaleMode::ConstantPixelSize);
    s.SetScaleFactor(2.0f);
    EXPECT_FLOAT_EQ(s.ComputeScale(1080, 1920), 2.0f);
}

TEST(Canvas, SizeInCanvasUnitsIsKnownAtOnceAndFollowsTheScreen) {
    UiTest::UiFixture f(540, 1200);
    EXPECT_FLOAT_EQ(f.canvas->ScaleFactor(), 0.5f);
    EXPECT_FLOAT_EQ(f.canvas->Size().x, 1080.0f);
    EXPECT_FLOAT_EQ(f.canvas->Size().y, 2400.0f);
    Engine::Object& child = f.Make("Stretch");
    child.Transform().SetStretch();
    EXPECT_FLOAT_EQ(child.Transform().Width(), 1080.0f);  // before any layout or render pass

    UI::Screen::SetSize(1080, 1920);
    f.h.Frame();
    EXPECT_FLOAT_EQ(f.canvas->Size().y, 1920.0f);
    EXPECT_FLOAT_EQ(child.Transform().Height(), 1920.0f);
}

TEST(Screen, SafeAreaDefaultsToTheWholeScreen) {
    UI::Screen::SetSize(1080, 2400);
    UI::Screen::ClearSafeArea();
    EXPECT_EQ(UI::Screen::SafeArea(), (Engine::Rect{0, 0, 1080, 2400}));
    UI::Screen::SetSafeArea({0, 80, 1080, 2240});
    EXPECT_EQ(UI::Screen::SafeArea(), (Engine::Rect{0, 80, 1080, 2240}));
    // Clears the shared value so that later tests don't inherit it.
    UI::Screen::ClearSafeArea();
}

}  // namespace
