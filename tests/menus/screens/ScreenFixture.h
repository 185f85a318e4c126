/*
 * Stands up one page in a headless world, drives it with synthetic taps and compares a rendered
 * frame with a stored image. The constructor sets process-wide state (clock, variables,
 * application paths, theme preference, screen size) before it creates scene objects, and leaves
 * the world's build open so that a test or derived fixture can add its screen to `page`. `Finish`
 * closes the build and runs two frames; taps and golden comparisons come after it. Frames go to a
 * counting renderer, which `ExpectGolden` swaps for a Cairo one during a single frame.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/app/Application.h"
#include "platform/app/Preferences.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Bitmap.h"
#include "platform/render/CairoRenderer.h"
#include "platform/render/CountingRenderer.h"
#include "platform/render/Golden.h"
#include "platform/time/FakeClock.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenGeometry.h"
#include "platform/variables/Registry.h"
#include "tests/support/Harness.h"
#include "toolkit/build/Build.h"
#include "toolkit/theme/Theme.h"
#include "toolkit/theme/ThemeLibrary.h"

namespace ScreenTests {

// Without BULMACA_SOURCE_DIR the working directory stands in, so the tests then have to be started
// from the source root for `assets` and `tests/golden` to be found.
inline std::filesystem::path SourceDir() {
    const char* root = std::getenv("BULMACA_SOURCE_DIR");
    return root ? std::filesystem::path(root) : std::filesystem::current_path();
}

// One menu page in a headless world, as the menu scene holds it: a canvas, a full-screen page with the
// themed background and a title, in the stored theme, on a clock standing at `now`. A test builds its
// screen into `page` between the constructor and `Finish`.
class ScreenWorld {
public:
    ScreenWorld(std::string_view theme, Engine::DateTime now, int width = 1080, int height = 1920)
        : clock(std::make_shared<Engine::FakeClock>(now)) {
        Engine::Clock::SetCurrent(clock);
        Variables::Registry::Reset();
        // Reset comes before the setters below, so that they apply on top of a fresh state.
        Engine::Application::Reset();
        Engine::Application::SetAssetsPath(SourceDir() / "assets");
        Engine::Application::SetVersion("1.3.0");
        Engine::Application::SetPersistentDataPath(harness.DataDir());
        // The `theme` argument goes nowhere else, so it has to be stored before the ThemeLibrary
        // is created.
        Engine::Preferences::SetString("theme", theme);
        UI::Screen::SetSize(width, height);
        renderer = UI::SceneRenderer::Install(harness.World(), &counting);
        input = Input::InputSystem::Install(harness.World()).get();
        Engine::World& w = harness.World();
        w.CreateObject("Themes").AddComponent<TavTools::TavTheme::ThemeLibrary>(
            TavTools::TavTheme::Theme::LoadFolder());
        w.BeginBuild();
        Engine::Object& canvasObject = w.CreateObject("Canvas");
        canvasObject.AddComponent<UI::Canvas>();
        canvasObject.AddComponent<UI::CanvasScaler>();
        page = &Build::Child(canvasObject, "Page");
        Build::Stretch(*page);
        Build::Panel(*page, "game_back");
        Engine::Object& title = Build::Child(*page, "Title");
        Build::TopStrip(title, 40.0f, 100.0f, 40.0f);
        Build::Label(title, "Başlık", {.size = 60.0f, .bold = true, .colourKey = "archive_month_text"});
    }
    ~ScreenWorld() {
        renderer->SetRenderer(nullptr);
        Engine::Clock::SetCurrent(nullptr);
        Engine::Application::Reset();
    }

    void Finish() {
        harness.World().EndBuild();
        harness.Frames(2);
    }

    void Tap(const Engine::Object& object) {
        const auto at = UI::ScreenGeometry::ScreenCenter(object);
        // A failed ASSERT leaves only this function; the calling test goes on after it.
        ASSERT_TRUE(at) << object.Name();
        // Press and release fall in separate frames, so one tap moves the world on by two frames.
        input->FingerDown(0, *at);
        harness.Frame();
        input->FingerUp(0, *at);
        harness.Frame();
    }

    // Draws the next frame and compares it with tests/golden/NAME.
    void ExpectGolden(const std::string& name) {
        const int w = UI::Screen::Width();
        const int h = UI::Screen::Height();
        Render::Bitmap frame(w, h);
        Render::CairoRenderer cairo(&frame);
        renderer->SetRenderer(&cairo);
        // A page that has not changed may have nothing to draw, and the check below wants exactly
        // one frame drawn.
        renderer->RequestRedraw();
        harness.Frame();
        // Put back before the asserts: `cairo` and `frame` are locals, and an early return would
        // leave the renderer pointing at a destroyed object.
        renderer->SetRenderer(&counting);
        ASSERT_EQ(cairo.FramesDrawn(), 1u);
        const auto result = Render::Golden::Compare(frame, SourceDir() / "tests/golden" / name);
        EXPECT_TRUE(result.passed) << result.message;
    }

    // Members are destroyed in reverse order, so this has to stay declared above `harness`.
    Render::CountingRenderer counting;  // outlives the world that draws into it
    TestSupport::Harness harness{0.01};
    std::shared_ptr<Engine::FakeClock> clock;
    std::shared_ptr<UI::SceneRenderer> renderer;
    Input::InputSystem* input = nullptr;
    Engine::Object* page = nullptr;
};

}  // namespace ScreenTests
