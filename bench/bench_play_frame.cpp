// The play screen of the largest shipped puzzle at 1080 x 1920, built by the play-screen builder and
// drawn by the software renderer. Goals: a full frame <= 1.5 ms median, a frame with nothing changed
// <= 10 us, and a key press shown in the frame that handles it, <= 0.5 ms. The full and unchanged frames
// also run with fastLookups:0, the plain lookups (tree walks, dynamic_cast, parent walks), as their
// baseline; the key press with damage:0, every frame drawn whole.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "bench/ShippedPuzzles.h"
#include "game/play/PlayScreenBuilder.h"
#include "platform/app/Application.h"
#include "platform/app/Preferences.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/render/CairoRenderer.h"
#include "platform/render/FontSystem.h"
#include "platform/text/Utf8.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenGeometry.h"

namespace {

using BenchSupport::LargestPuzzle;

struct PlayScreen {
    explicit PlayScreen(std::string_view theme = "light") : frame(1080, 1920), cairo(&frame) {
        Engine::Log::SetStderr(false);
        Engine::Application::SetAssetsPath(std::filesystem::path(BULMACA_SOURCE_DIR) / "assets");
        Engine::Preferences::UseMemory();
        Engine::Preferences::SetString("theme", theme);
        Render::FontSystem::UseConfigFile(std::string(BULMACA_SOURCE_DIR) + "/tests/support/fonts.conf");
        world.MakeCurrent();
        world.SetFixedStep(1.0 / 60.0);
        UI::Screen::SetSize(1080, 1920);
        scene = UI::SceneRenderer::Install(world, &cairo);
        // Half the letters in, as a puzzle under way.
        screen = Crossword::PlayScreenBuilder::Build(world, LargestPuzzle(), "5555555555555555,5555555555555555");
        input = Input::InputSystem::Of(world);
        world.RunFrames(2);
    }
    ~PlayScreen() { scene->SetRenderer(nullptr); }

    Crossword::GridManager& Grid() { return *screen.gridManager; }

    // The screen point of the on-screen key with this value.
    Engine::Vec2 KeyAt(std::string_view value) const {
        for (const auto& key : screen.keyboard->actualKeys)
            if (key && key->keyValue == value) return *UI::ScreenGeometry::ScreenCenter(key->GetObject());
        return {};
    }

    Engine::World world;
    Render::Bitmap frame;
    Render::CairoRenderer cairo;
    std::shared_ptr<UI::SceneRenderer> scene;
    Crossword::PlayScreenBuilder::PlayScreen screen;
    Input::InputSystem* input = nullptr;
};

// Sets the lookup paths for one benchmark and puts the fast ones back after it.
struct LookupMode {
    explicit LookupMode(const benchmark::State& state) { Engine::Component::SetFastLookups(state.range(0) != 0); }
    ~LookupMode() { Engine::Component::SetFastLookups(true); }
};

void BM_PlayScreenFrameFull(benchmark::State& state) {
    PlayScreen s;
    const LookupMode mode(state);
    for (auto _ : state) {
        s.scene->RequestRedraw();
        s.world.RunFrames(1);
    }
    state.counters["drawn"] = static_cast<double>(s.cairo.FramesDrawn());
    state.counters["commands"] = static_cast<double>(s.scene->LastFrame().Size());
}
BENCHMARK(BM_PlayScreenFrameFull)
    ->ArgName("fastLookups")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_PlayScreenFrameUnchanged(benchmark::State& state) {
    PlayScreen s;
    const LookupMode mode(state);
    const auto drawn = s.cairo.FramesDrawn();
    for (auto _ : state) s.world.RunFrames(1);
    state.counters["redrawn"] = static_cast<double>(s.cairo.FramesDrawn() - drawn);
}
BENCHMARK(BM_PlayScreenFrameUnchanged)
    ->ArgName("fastLookups")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Sets the redraw path for one benchmark and puts partial redraws back after it.
struct RedrawMode {
    explicit RedrawMode(const benchmark::State& state) { UI::SceneRenderer::SetPartialRedraw(state.range(0) != 0); }
    ~RedrawMode() { UI::SceneRenderer::SetPartialRedraw(true); }
};

// A tap on a letter key: the finger goes down in an untimed frame, and the frame that handles its lift
// sends the key, writes the letter into the selected cell and draws it. Wrong letters only, so the word
// never completes and every press is typed. damage:0 draws every frame whole (the baseline), damage:1
// only what changed; drawnShare is the part of the frame's pixels that the timed frame drew.
void BM_PlayScreenKeyPressToFrame(benchmark::State& state) {
    PlayScreen s;
    const RedrawMode mode(state);
    Crossword::GridManager& grid = s.Grid();
    int shownInTheSameFrame = 0;
    int presses = 0;
    double drawnPixels = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        const int cell = grid.selectedCellIndex;
        const std::string correct = grid.grid->GetCell(cell)->correctValue.value_or("");
        const char* letter = correct == "Ğ" ? "Ö" : "Ğ";
        const Engine::Vec2 at = s.KeyAt(letter);
        s.input->FingerDown(0, at);
        s.world.RunFrames(1);
        const auto drawn = s.cairo.FramesDrawn();
        s.input->FingerUp(0, at);
        state.ResumeTiming();
        s.world.RunFrames(1);
        state.PauseTiming();
        const auto* tile = grid.grid->GetCell(cell)->blankTile.Get();
        if (s.cairo.FramesDrawn() == drawn + 1 && tile && tile->letterValueText->Text() == letter)
            ++shownInTheSameFrame;
        for (const Render::PixelRect& r : s.cairo.LastDrawn()) drawnPixels += static_cast<double>(r.Area());
        ++presses;
        state.ResumeTiming();
    }
    state.counters["shownInTheSameFrame"] = presses ? static_cast<double>(shownInTheSameFrame) / presses : 0.0;
    state.counters["drawnShare"] = presses ? drawnPixels / presses / (1080.0 * 1920.0) : 0.0;
}
BENCHMARK(BM_PlayScreenKeyPressToFrame)
    ->ArgName("damage")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
