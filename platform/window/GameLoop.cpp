/*
 * Drives a world's frames in one of two modes. Both put an input system and a scene renderer on
 * the world, play the script first if there is one, then run plain frames and write the screenshot
 * last. Headless, each frame is one fixed step; in the window, script frames are fixed and the
 * later ones follow the clock. The script gets its frames through a step callback, so the same
 * script code serves both modes.
 */
#include "platform/window/GameLoop.h"

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <optional>

#include "platform/app/Application.h"
#include "platform/audio/Mixer.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/render/CairoRenderer.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/ui/Screen.h"
#include "platform/window/GameWindow.h"
#include "platform/window/ScriptRunner.h"

namespace Window {

namespace {

// An empty bitmap counts as a failed screenshot, so callers treat it like a write error.
bool Save(const Render::Bitmap& frame, const std::filesystem::path& file) {
    if (frame.IsEmpty()) return false;
    if (!frame.SavePng(file)) return false;
    Engine::Log::Info("Screenshot written: " + file.string());
    return true;
}

// Reports to both the log and stderr, and gives the exit code for the caller to pass on.
int Fail(const std::string& message) {
    Engine::Log::Error(message);
    std::cerr << "bulmaca: " << message << "\n";
    return 1;
}

// Waits, frame by frame, for the options' start condition, then plays the script; the reason when either
// fails.
std::optional<std::string> PlayScript(Engine::World& world, Input::InputSystem& input, const RunOptions& options,
                                      const std::function<void()>& step,
                                      std::function<bool(const std::filesystem::path&)> screenshot) {
    if (options.scriptReady) {
        int waited = 0;
        // The condition is tested before each step, so one that already holds costs no frame. With
        // a limit of 3 it is tested before each of three steps and again after the last.
        for (; !options.scriptReady() && waited < options.scriptReadyFrames; ++waited) step();
        if (!options.scriptReady()) {
            return options.script.string() + ": " + options.scriptReadyName + " did not come within " +
                   std::to_string(options.scriptReadyFrames) + " frames";
        }
    }
    ScriptRunner runner(world, input, step, std::move(screenshot));
    const ScriptRunner::Result r = runner.RunFile(options.script);
    if (!r.ok) return r.message;
    return std::nullopt;
}

}  // namespace

// The world is made current and the safe area settled before either mode sets the screen size.
// Without the option, an area left by an earlier run is cleared.
int GameLoop::Run(Engine::World& world, const RunOptions& options) {
    world.MakeCurrent();
    if (options.safeArea) {
        UI::Screen::SetSafeArea(*options.safeArea);
    } else {
        UI::Screen::ClearSafeArea();
    }
    return options.headless ? RunHeadless(world, options) : RunWindowed(world, options);
}

int GameLoop::RunHeadless(Engine::World& world, const RunOptions& options) {
    const auto [w, h] = options.size.value_or(std::pair<int, int>{1080, 1920});
    UI::Screen::SetSize(w, h);
    world.SetFixedStep(options.fixedStep);
    Render::Bitmap frame(w, h);
    Render::CairoRenderer renderer(&frame);
    auto input = Input::InputSystem::Install(world);
    auto scene = UI::SceneRenderer::Install(world, &renderer);
    const std::function<void()> step = [&] { world.Step(world.FixedStepTicks()); };

    if (!options.script.empty()) {
        if (auto error = PlayScript(world, *input, options, step,
                                    [&](const std::filesystem::path& f) { return Save(frame, f); }))
            return Fail(*error);
    }
    for (int i = 0; i < options.frames; ++i) step();
    if (!options.screenshot.empty()) {
        // With no script and no frames nothing has been drawn yet, so one step gives the
        // screenshot its content.
        if (renderer.FramesDrawn() == 0) step();
        if (!Save(frame, options.screenshot)) return Fail("cannot write the screenshot " + options.screenshot.string());
    }
    scene->SetRenderer(nullptr);
    return 0;
}

int GameLoop::RunWindowed(Engine::World& world, const RunOptions& options) {
    GameWindow window;
    if (auto error = window.Open(options.title, options.size)) {
        Engine::Log::Error(*error);
        std::cerr << "bulmaca: " << *error << "\n";
        return 2;
    }
    if (options.audio) Audio::Mixer::Instance().OpenDevice();
    Render::CairoRenderer renderer(&window.Target());
    auto input = Input::InputSystem::Install(world);
    auto scene = UI::SceneRenderer::Install(world, &renderer);

    bool open = true;
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    auto frame = [&](bool fixed) {
        // PumpEvents stands left of the && so that events are still read once open is false. A
        // close request during a script frame also sticks, and the loop after the script then does
        // not start.
        open = window.PumpEvents(*input) && open;
        if (window.ConsumeNeedsRedraw()) scene->RequestRedraw();
        // A resize handled in PumpEvents may have replaced the target's pixels, so the renderer is
        // pointed at it again before drawing.
        renderer.SetTarget(&window.Target());
        const Uint64 now = SDL_GetPerformanceCounter();
        // A stall counts as at most 0.1 s: after 2 s of blocking the world advances by 0.1 s
        // instead of leaping ahead.
        const double elapsed = std::min(0.1, static_cast<double>(now - last) / frequency);
        last = now;
        const auto drawnBefore = renderer.FramesDrawn();
        world.Step(fixed ? world.FixedStepTicks() : Engine::SecondsToTicks(elapsed));
        // A step that drew nothing leaves the frame count as it was, and the window keeps what it
        // shows.
        if (renderer.FramesDrawn() != drawnBefore) window.Present(renderer.LastDrawn());
        if (Engine::Application::KeepScreenAwake()) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
        // The rate is asked for anew each frame and held to 1..240, which also keeps the division
        // from meeting zero. At 60 the budget is about 16.7 ms; with 5 ms spent the delay is 11
        // ms, as the cast drops the fraction.
        const int fps = std::clamp(options.targetFrameRate ? options.targetFrameRate() : 60, 1, 240);
        const double budget = 1.0 / fps;
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
    };

    int code = 0;
    if (!options.script.empty()) {
        const std::function<void()> fixedFrame = [&] { frame(true); };
        if (auto error = PlayScript(world, *input, options, fixedFrame,
                                    [&](const std::filesystem::path& f) { return Save(window.Target(), f); }))
            code = Fail(*error);
    }
    // With a frame count the run ends after that many frames (after the script, if any).
    for (int frames = 0; open && code == 0 && !(options.quitRequested && options.quitRequested()); ++frames) {
        // Zero means no limit here, while the headless loop runs no frames for it.
        if (options.frames > 0 && frames >= options.frames) break;
        frame(false);
    }
    // Also written after a failed script, so the image shows where it stopped.
    if (!options.screenshot.empty() && !Save(window.Target(), options.screenshot)) code = 1;
    // The renderer is a local, so the scene renderer lets go of it before it is destroyed.
    scene->SetRenderer(nullptr);
    return code;
}

}  // namespace Window
