/*
 * Checks the real window and the game loop that drives it. Tests that open a window are skipped
 * where no display is announced, and the one about the missing display is skipped where there is
 * one. The windowed runs are steered by a script file or a frame count passed in RunOptions, then
 * judged by the exit code, a saved picture or the screen size. The sizing test is plain arithmetic
 * and runs anywhere.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/render/Bitmap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/window/GameLoop.h"
#include "platform/window/GameWindow.h"
#include "platform/window/ScriptCommandRegistry.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

bool HasDisplay() {
    const char* d = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display. This reads the environment only and
    // does not try to connect.
    return (d && *d) || (w && *w);
}

TEST(GameWindow, WithoutADisplaySaysSoClearly) {
    if (HasDisplay()) GTEST_SKIP() << "a display is present";
    Window::GameWindow window;
    const auto error = window.Open("Bulmaca", std::pair<int, int>{540, 960});
    ASSERT_TRUE(error.has_value());
    // The message has to name the option that lets the user run without a window.
    EXPECT_NE(error->find("--headless"), std::string::npos) << *error;
    EXPECT_FALSE(window.IsOpen());
}

TEST(GameWindow, OpensLetterboxedAndDrawsAScriptedFrame) {
    if (!HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run to test the window)";
    TestSupport::Harness h;
    Engine::Object& canvas = h.World().CreateObject("Canvas");
    canvas.AddComponent<UI::Canvas>();
    canvas.AddComponent<UI::CanvasScaler>();
    Engine::Object& box = h.World().CreateObject("Box", &canvas);
    box.Transform().SetStretch();
    box.AddComponent<UI::Image>().SetColor({0, 0.5f, 1, 1});
    const auto dir = h.DataDir();
    // The temporary stream closes at the end of this statement, so the whole script is on disk
    // before the loop reads it.
    std::ofstream(dir / "shot.txt") << "frames 3\nscreenshot " << (dir / "window.png").string() << "\n";
    Window::RunOptions options;
    options.size = std::pair<int, int>{600, 960};
    options.script = dir / "shot.txt";
    options.audio = false;
    // Asks to quit from the first call on. The script must still run to its end, because the
    // picture checked below comes from its last line.
    options.quitRequested = [] { return true; };
    ASSERT_EQ(Window::GameLoop::Run(h.World(), options), 0);
    auto shot = Render::Bitmap::LoadPng(dir / "window.png");
    ASSERT_TRUE(shot.has_value());
    // In a 600 x 960 window the 9:16 area is 540 x 960, and 540 x 16 = 960 x 9 = 8640.
    EXPECT_EQ(shot->Width() * 16, shot->Height() * 9);  // the game area keeps its aspect inside 600 x 960
    const Engine::Color c = shot->ColorAt(shot->Width() / 2, shot->Height() / 2);
    EXPECT_NEAR(c.b, 1.0f, 0.01f);
    // The tolerance is needed because 0.5 has no exact value in 8 bits: 127 / 255 is 0.498 and 128
    // / 255 is 0.502.
    EXPECT_NEAR(c.g, 0.5f, 0.01f);
}

TEST(GameWindow, OpensAtTheLargestPortraitSizeThatFitsTheUsableArea) {
    struct Case {
        int usableWidth, usableHeight, width, height;
    };
    // The expected sizes leave 48 of the height and 16 of the width free. With 1080 of height,
    // 1032 remain, and 1032 x 9 / 16 = 580.5 is cut to 580. With a width of 500, 484 remain and
    // limit the height to 860. The last case shows the floor of 180 x 320, even where that is
    // larger than the area.
    for (const Case c : {Case{1920, 1040, 558, 992}, Case{1920, 1080, 580, 1032}, Case{2560, 1400, 760, 1352},
                         Case{500, 1400, 484, 860}, Case{100, 100, 180, 320}}) {
        const auto [w, h] = Window::GameWindow::PortraitSizeFor(c.usableWidth, c.usableHeight);
        EXPECT_EQ(w, c.width) << c.usableWidth << " x " << c.usableHeight;
        EXPECT_EQ(h, c.height) << c.usableWidth << " x " << c.usableHeight;
    }
}

TEST(GameWindow, AFrameCountEndsAWindowedRun) {
    if (!HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run to test the window)";
    TestSupport::Harness h;
    Window::RunOptions options;
    options.frames = 4;
    options.audio = false;
    ASSERT_EQ(Window::GameLoop::Run(h.World(), options), 0);
    EXPECT_EQ(h.World().FrameCount(), 4u);
    // Without --size the window fits the display in portrait: the game area fills it at 9:16.
    EXPECT_NEAR(UI::Screen::Width() * 16.0, UI::Screen::Height() * 9.0, 16.0);
    EXPECT_GE(UI::Screen::Height(), 320);
}

TEST(GameWindow, AResizeChangesTheScreenAndSaysSo) {
    if (!HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run to test the window)";
    TestSupport::Harness h;
    // Clears the static registry even when an ASSERT returns early, so the command does not leak
    // into other tests.
    struct Forget {
        ~Forget() { Window::ScriptCommandRegistry::Clear(); }
    } forget;
    // The test's own line: resizes the game's window as a player dragging its border would.
    Window::ScriptCommandRegistry::Register("resize",
                                            [](Window::ScriptCommandRegistry::Context& c,
                                               const std::vector<std::string>& args) -> std::optional<std::string> {
                                                SDL_Window* window = nullptr;
                                                // The test has no handle to the loop's window, so it
                                                // tries SDL's window ids, which start at 1, until
                                                // one answers.
                                                for (Uint32 id = 1; id < 1000 && !window; ++id)
                                                    window = SDL_GetWindowFromID(id);
                                                if (!window) return "no window";
                                                SDL_SetWindowSize(window, std::stoi(args.at(0)), std::stoi(args.at(1)));
                                                // Runs a frame at once, so the loop can take in the
                                                // new size before the next script line.
                                                c.stepFrame();
                                                return std::nullopt;
                                            });
    int changes = 0;
    Engine::ScopedSubscription sub = UI::Screen::OnChanged().Add([&] { ++changes; });
    const auto dir = h.DataDir();
    // 360 x 640 is itself 9:16, so the game area fills the window and the screen should take
    // exactly this size.
    std::ofstream(dir / "resize.txt") << "frames 2\nresize 360 640\nframes 2\n";
    Window::RunOptions options;
    options.size = std::pair<int, int>{540, 960};
    options.script = dir / "resize.txt";
    options.audio = false;
    options.quitRequested = [] { return true; };
    ASSERT_EQ(Window::GameLoop::Run(h.World(), options), 0);
    EXPECT_EQ(UI::Screen::Width(), 360);
    EXPECT_EQ(UI::Screen::Height(), 640);
    EXPECT_GE(changes, 2) << "opening at 540 x 960, then the resize";
}

}  // namespace
