/*
 * Checks how raw window input becomes game input: key codes and typed text turn into key names,
 * window pixels into screen points, option strings into sizes and rectangles, and wheel or
 * right-button moves into two-finger pinches. All but the last are plain checks of a value going
 * in and one coming out. The PointerSynth tests depend on order: they feed the synth, step the
 * harness and only then read the touches from the input system.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "platform/window/KeyMap.h"
#include "platform/window/Letterbox.h"
#include "platform/window/PointerSynth.h"
#include "platform/window/RunOptions.h"
#include "tests/support/Harness.h"

namespace {

using Strings = std::vector<std::string>;

TEST(KeyMap, ControlKeysAndTurkishLetters) {
    EXPECT_EQ(Window::KeyMap::FromKeycode(SDLK_BACKSPACE), "[backspace]");
    EXPECT_EQ(Window::KeyMap::FromKeycode(SDLK_DELETE), "[delete]");
    EXPECT_EQ(Window::KeyMap::FromKeycode(SDLK_TAB), "[tab]");
    EXPECT_EQ(Window::KeyMap::FromKeycode(SDLK_SPACE), "[space]");
    EXPECT_EQ(Window::KeyMap::FromKeycode(SDLK_LEFT), "[left]");
    EXPECT_EQ(Window::KeyMap::FromKeycode(SDLK_DOWN), "[down]");
    // A letter's key code gives no name; letters are turned into keys from text, as in FromText
    // below.
    EXPECT_FALSE(Window::KeyMap::FromKeycode(SDLK_a).has_value());
    EXPECT_EQ(Window::KeyMap::FromKeycode(SDLK_KP_BACKSPACE), "[backspace]");
    EXPECT_EQ(Window::KeyMap::FromKeycode(SDLK_KP_TAB), "[tab]");
    EXPECT_TRUE(Window::KeyMap::IsControlKey("[up]"));
    EXPECT_FALSE(Window::KeyMap::IsControlKey("[xyz]"));
    EXPECT_FALSE(Window::KeyMap::IsControlKey("A"));
    // Upper-casing follows Turkish rules, i to İ and ı to I. The space gives no entry, so eight
    // characters make seven keys.
    EXPECT_EQ(Window::KeyMap::FromText("iıçğ öşü"), (Strings{"İ", "I", "Ç", "Ğ", "Ö", "Ş", "Ü"}));
    EXPECT_EQ(Window::KeyMap::FromScript("i"), "İ");
    EXPECT_EQ(Window::KeyMap::FromScript("[backspace]"), "[backspace]");
}

struct BoxCase {
    int w, h;
    Window::Letterbox expected;
};

class LetterboxCases : public ::testing::TestWithParam<BoxCase> {};

TEST_P(LetterboxCases, KeepsThePortraitAspectCentred) {
    const BoxCase c = GetParam();
    const Window::Letterbox b = Window::Letterbox::Fit(c.w, c.h);
    EXPECT_EQ(b.x, c.expected.x);
    EXPECT_EQ(b.y, c.expected.y);
    EXPECT_EQ(b.width, c.expected.width);
    EXPECT_EQ(b.height, c.expected.height);
}

// The box keeps 9:16. At 1000 x 960 the height limits it: 960 * 9 / 16 = 540 wide, with (1000 -
// 540) / 2 = 230 left on each side. At 540 x 1200 the width does, leaving (1200 - 960) / 2 = 120
// above and below.
INSTANTIATE_TEST_SUITE_P(Table, LetterboxCases,
                         ::testing::Values(BoxCase{540, 960, {0, 0, 540, 960}}, BoxCase{1000, 960, {230, 0, 540, 960}},
                                           BoxCase{540, 1200, {0, 120, 540, 960}}));

TEST(Letterbox, WindowPixelsBecomeScreenPointsFromTheLowerLeft) {
    const Window::Letterbox b = Window::Letterbox::Fit(1000, 960);
    EXPECT_EQ(b.ToScreen({230, 0}), (Engine::Vec2{0, 960}));
    // Window y grows downwards and screen y upwards, so x is 240 - 230 = 10 and y is 960 - 950 =
    // 10.
    EXPECT_EQ(b.ToScreen({240, 950}), (Engine::Vec2{10, 10}));
}

TEST(RunOptions, ParsesSizeAndSafeAreaAndRejectsNonsense) {
    EXPECT_EQ(Window::RunOptions::ParseSize("1080x2400"), (std::pair<int, int>{1080, 2400}));
    EXPECT_FALSE(Window::RunOptions::ParseSize("1080").has_value());
    // Both sides must be above zero, and in the next case anything after the second number rejects
    // the whole string.
    EXPECT_FALSE(Window::RunOptions::ParseSize("0x10").has_value());
    EXPECT_FALSE(Window::RunOptions::ParseSize("10x10x").has_value());
    EXPECT_EQ(Window::RunOptions::ParseRect("0,80,1080,2240"), (Engine::Rect{0, 80, 1080, 2240}));
    EXPECT_FALSE(Window::RunOptions::ParseRect("0,80,1080").has_value());
    EXPECT_FALSE(Window::RunOptions::ParseRect("a,b,c,d").has_value());
}

TEST(PointerSynth, WheelAndRightDragPinchAroundThePointer) {
    TestSupport::Harness h;
    auto input = Input::InputSystem::Install(h.World());
    Window::PointerSynth synth(*input);
    synth.Wheel({500, 500}, 1);
    h.Frame();
    EXPECT_EQ(input->Touch(0).phase, Input::TouchPhase::Began);
    EXPECT_EQ(input->Touch(1).phase, Input::TouchPhase::Began);
    const float d0 = Engine::Vec2::Distance(input->Touch(0).position, input->Touch(1).position);
    synth.EndOfFrame();
    synth.Wheel({500, 500}, 2);
    h.Frame();
    const float d1 = Engine::Vec2::Distance(input->Touch(0).position, input->Touch(1).position);
    EXPECT_GT(d1, d0);  // wheel up spreads the fingers: zoom in
    EXPECT_EQ((input->Touch(0).position + input->Touch(1).position) * 0.5f, (Engine::Vec2{500, 500}));
    // After this many frames without a wheel step, both fingers must be up again.
    for (int i = 0; i < Window::PointerSynth::WheelQuietFrames; ++i) {
        synth.EndOfFrame();
        h.Frame();
    }
    EXPECT_EQ(input->ActiveFingerCount(), 0);

    synth.RightDown({300, 300});
    h.Frame();
    synth.Move({300, 250});  // dragging down pinches the fingers together
    h.Frame();
    // Fingers at PinchRadius on either side of the pointer are 2 * PinchRadius apart, so a smaller
    // distance means that the drag drew them together.
    EXPECT_LT(Engine::Vec2::Distance(input->Touch(0).position, input->Touch(1).position),
              2 * Window::PointerSynth::PinchRadius);
    synth.RightUp();
    h.Frame();
    h.Frame();
    EXPECT_EQ(input->ActiveFingerCount(), 0);
}

TEST(PointerSynth, WheelOverAListScrollsIt) {
    TestSupport::Harness h;
    auto input = Input::InputSystem::Install(h.World());
    Window::PointerSynth synth(*input);
    // The callback reports something scrollable under every point, so the wheel step must not
    // start a pinch and no finger goes down.
    synth.SetScrollTest([](Engine::Vec2) { return true; });
    synth.Wheel({100, 100}, 1);
    h.Frame();
    EXPECT_EQ(input->ActiveFingerCount(), 0);
    EXPECT_FALSE(synth.Pinching());
}

}  // namespace
