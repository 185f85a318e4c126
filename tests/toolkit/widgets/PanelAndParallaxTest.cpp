/*
 * Checks in a headless world that a panel takes its colour from a properties object it shares, and
 * that a background image scrolls at speeds ruled by an owner key. Fields are filled between
 * Begin() and End(), so the widgets' creation code already finds them. ParallaxWorld gives the
 * scroll tests base speeds that the reset calls later return to.
 */
#include <gtest/gtest.h>

#include "tests/toolkit/widgets/WidgetFixture.h"
#include "toolkit/widgets/Panel.h"
#include "toolkit/widgets/ParallaxTextureUI.h"

namespace {

using namespace WidgetTests;
using namespace Tarvel::TavUI;

TEST(PanelTest, TakesTheSharedBackgroundColourAtStart) {
    WidgetWorld w;
    w.Begin();
    Engine::Object& o = w.Make("Panel");
    auto& image = o.AddComponent<UI::Image>();
    auto props = std::make_shared<PanelProperties>();
    props->panelBackgroundColor = {0.1f, 0.2f, 0.3f, 1.0f};
    o.AddComponent<Panel>().panelProperties = props;
    w.End();
    w.h.Frame();
    EXPECT_EQ(image.Color(), props->panelBackgroundColor);
}

struct ParallaxWorld : WidgetWorld {
    ParallaxWorld() {
        Begin();
        Engine::Object& o = Make("Background");
        image = &o.AddComponent<UI::Image>();
        parallax = &o.AddComponent<ParallaxTextureUI>();
        parallax->baseHorizontalSpeed = 0.5f;
        parallax->baseVerticalSpeed = -0.25f;
        End();
    }
    UI::Image* image = nullptr;
    ParallaxTextureUI* parallax = nullptr;
};

TEST(ParallaxTextureUITest, ScrollsItsOwnImageOffsetBySpeedPerHundredSeconds) {
    ParallaxWorld w;
    // 100 frames of 0.01 s make one second, so the offset is the speed over 100: 0.5 gives 0.005,
    // and -0.25 gives -0.0025.
    w.h.Frames(100);
    EXPECT_NEAR(w.image->UvOffset().x, 0.005f, 1e-6f);
    EXPECT_NEAR(w.image->UvOffset().y, -0.0025f, 1e-6f);
}

TEST(ParallaxTextureUITest, OnlyTheOwnerKeySetsTheClampedSpeed) {
    ParallaxWorld w;
    ParallaxTextureUI& p = *w.parallax;
    p.SetHorizontalSpeed(3.0f, "K", true);
    EXPECT_FLOAT_EQ(p.HorizontalSpeed(), 1.0f);
    p.SetHorizontalSpeed(-0.5f, "other", false);
    EXPECT_FLOAT_EQ(p.HorizontalSpeed(), 1.0f);
    p.SetHorizontalSpeed(-3.0f, "K", false);
    EXPECT_FLOAT_EQ(p.HorizontalSpeed(), -1.0f);
    p.SetVerticalSpeed(0.75f, "K", false);
    EXPECT_FLOAT_EQ(p.VerticalSpeed(), 0.75f);
    // One key owns both axes: M claims it through the vertical setter, so K's horizontal 0.2 below
    // is dropped and -1 stays.
    p.SetVerticalSpeed(0.1f, "M", true);
    p.SetHorizontalSpeed(0.2f, "K", false);
    EXPECT_FLOAT_EQ(p.HorizontalSpeed(), -1.0f) << "M took over";
    p.ResetHorizontalSpeed();
    p.ResetVerticalSpeed();
    EXPECT_FLOAT_EQ(p.HorizontalSpeed(), 0.5f);
    EXPECT_FLOAT_EQ(p.VerticalSpeed(), -0.25f);
}

}  // namespace
