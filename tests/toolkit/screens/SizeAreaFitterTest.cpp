/*
 * Checks that a SizeAreaFitter fits its camera's viewport to the screen's safe area less margins
 * given in canvas units. Most tests build a FitterWorld, whose objects are live at once, set
 * margins through the fitter and compare the viewport with a rectangle in screen pixels. The
 * enabling test builds its own world between BeginBuild and EndBuild, so that the fitter first
 * acts on data already in place. Screen size and safe area are static state of UI::Screen, so each
 * test that depends on them sets them before it creates the fitter.
 */
#include <gtest/gtest.h>

#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Screen.h"
#include "tests/support/Harness.h"
#include "toolkit/screens/SizeAreaFitter.h"

namespace {

// A 1080 x 2400 phone with a safe area (0, 80, 1080, 2240), a camera with the fitter and one canvas
// scaled with the screen from 1080 x 1920.
struct FitterWorld {
    // The safe area leaves 80 pixels free at both ends: 80 + 2240 = 2320 of 2400. The camera is
    // added before the fitter, which looks for it on its own object.
    FitterWorld() {
        UI::Screen::SetSize(1080, 2400);
        UI::Screen::SetSafeArea({0, 80, 1080, 2240});
        Engine::Object& c = h.World().CreateObject("Keyboard");
        canvas = &c.AddComponent<UI::Canvas>();
        scaler = &c.AddComponent<UI::CanvasScaler>();
        Engine::Object& cam = h.World().CreateObject("GridCamera");
        camera = &cam.AddComponent<UI::Camera>();
        fitter = &cam.AddComponent<SizeAreaFitter>();
    }
    // The safe area belongs to UI::Screen and not to the world, so it would otherwise carry over
    // into the next test.
    ~FitterWorld() { UI::Screen::ClearSafeArea(); }

    TestSupport::Harness h;
    UI::Canvas* canvas = nullptr;
    UI::CanvasScaler* scaler = nullptr;
    UI::Camera* camera = nullptr;
    SizeAreaFitter* fitter = nullptr;
};

// Takes pixels and divides by 1080 and 2400, so it fits only a screen of that size; the viewport
// itself is in fractions of the screen.
void ExpectViewport(const UI::Camera& camera, Engine::Rect pixels) {
    const Engine::Rect v = camera.Viewport();
    EXPECT_FLOAT_EQ(v.x, pixels.x / 1080.0f);
    EXPECT_FLOAT_EQ(v.y, pixels.y / 2400.0f);
    EXPECT_FLOAT_EQ(v.width, pixels.width / 1080.0f);
    EXPECT_FLOAT_EQ(v.height, pixels.height / 2400.0f);
}

// Every margin is set but no side has a canvas, so nothing is taken off the safe area.
TEST(SizeAreaFitter, WithoutMarginCanvasesTheViewportIsTheSafeArea) {
    FitterWorld w;
    w.fitter->SetTopMargin(100);
    w.fitter->SetBottomMargin(300);
    w.fitter->SetLeftMargin(10);
    w.fitter->SetRightMargin(20);
    ExpectViewport(*w.camera, {0, 80, 1080, 2240});
}

struct MatchCase {
    float match;
    // What 300 canvas units at the bottom come to in screen pixels.
    float bottomPixels;
};

class SizeAreaFitterMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(SizeAreaFitterMatch, BottomMarginInCanvasUnits) {
    const MatchCase c = GetParam();
    FitterWorld w;
    w.scaler->SetMatchWidthOrHeight(c.match);
    w.fitter->bottomMarginCanvas = w.canvas;
    w.fitter->SetBottomMargin(300);
    EXPECT_FLOAT_EQ(w.fitter->BottomMargin(), 300.0f);
    // The bottom edge rises by as much as the height shrinks, so the top stays at 2320. For 375
    // pixels the rectangle is (0, 455, 1080, 1865).
    ExpectViewport(*w.camera, {0, 80 + c.bottomPixels, 1080, 2240 - c.bottomPixels});
}

// The width scale is 1080 / 1080 = 1 and the height scale 2400 / 1920 = 1.25, so 300 units are 300
// or 375 pixels. The fitter picks one of the two and does not blend them: a match of 0.8 equals
// the ratio below and takes the width scale.
INSTANTIATE_TEST_SUITE_P(Table, SizeAreaFitterMatch,
                         ::testing::Values(MatchCase{0.0f, 300.0f}, MatchCase{1.0f, 375.0f},
                                           // (1080 / 2400) / (1080 / 1920) = 0.8 is not 0.5: height scale.
                                           MatchCase{0.5f, 375.0f}, MatchCase{0.8f, 300.0f}));

// At scale 2 the top margin of 50 takes 100 pixels and the left one of 20 takes 40: the width is
// 1080 - 40 and the height 2240 - 100, while y stays at 80.
TEST(SizeAreaFitter, AConstantPixelSizeCanvasGivesItsOwnScale) {
    FitterWorld w;
    w.scaler->SetUiScaleMode(UI::CanvasScaler::ScaleMode::ConstantPixelSize);
    w.scaler->SetScaleFactor(2.0f);
    w.fitter->topMarginCanvas = w.canvas;
    w.fitter->leftMarginCanvas = w.canvas;
    w.fitter->SetTopMargin(50);
    w.fitter->SetLeftMargin(20);
    ExpectViewport(*w.camera, {40, 80, 1040, 2140});
    EXPECT_FLOAT_EQ(SizeAreaFitter::CanvasPixelScale(nullptr), 1.0f);
}

TEST(SizeAreaFitter, EnablingAppliesTheSceneDataAndScreenChangesApplyAgainWhileEnabled) {
    TestSupport::Harness h;
    UI::Screen::SetSize(1080, 2400);
    UI::Screen::SetSafeArea({0, 80, 1080, 2240});
    h.World().BeginBuild();
    Engine::Object& c = h.World().CreateObject("Keyboard");
    auto& canvas = c.AddComponent<UI::Canvas>();
    c.AddComponent<UI::CanvasScaler>();
    Engine::Object& cam = h.World().CreateObject("GridCamera");
    auto& fitter = cam.AddComponent<SizeAreaFitter>();
    fitter.bottomMarginCanvas = canvas;
    // Set before the camera exists, so the margin can only take effect when EndBuild enables the
    // fitter. The empty log shows that the camera was found by then.
    fitter.SetBottomMargin(770);
    auto& camera = cam.AddComponent<UI::Camera>();
    h.World().EndBuild();
    EXPECT_TRUE(h.Log().Texts().empty());
    ExpectViewport(camera, {0, 850, 1080, 1470});
    int applied = 0;
    // Subscribed after the first fit, so the count starts with the screen changes below.
    Engine::ScopedSubscription sub = fitter.OnViewApplied.Add([&] { ++applied; });

    // A resize (or a new safe area) fits the view again at once and tells the camera's fitter.
    UI::Screen::ClearSafeArea();
    ExpectViewport(camera, {0, 770, 1080, 1630});
    EXPECT_EQ(applied, 1);
    // Half the screen halves the canvas scale: 770 units become 385 pixels.
    UI::Screen::SetSize(540, 1200);
    EXPECT_FLOAT_EQ(camera.Viewport().y, 385.0f / 1200.0f);
    EXPECT_EQ(applied, 2);

    fitter.SetEnabled(false);
    UI::Screen::SetSize(1080, 2400);
    // The count shows that a disabled fitter ignores the resize; the fraction would be the same
    // after a new fit, as 770 / 2400 equals 385 / 1200.
    EXPECT_EQ(applied, 2);
    EXPECT_FLOAT_EQ(camera.Viewport().y, 385.0f / 1200.0f);
}

TEST(SizeAreaFitter, WithoutACameraLogsAndLeavesThingsAlone) {
    TestSupport::Harness h;
    auto& fitter = h.World().CreateObject("NoCamera").AddComponent<SizeAreaFitter>();
    fitter.SetBottomMargin(10);
    EXPECT_TRUE(h.Log().Contains("[SizeAreaFitter] no camera on NoCamera"));
}

}  // namespace
