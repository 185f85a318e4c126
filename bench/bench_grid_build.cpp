// Building the grid of the largest shipped puzzle with its tiles and restoring its saved letters, as the
// play screen does it (goals: at most 0.5 ms with the clue texts fitted before, when the puzzle is opened
// again in the same run, and 1.5 ms with every clue text fitted for the first time), each beside the
// baseline of tiles built with all their parts (highlight, cursor, four arrows, clue line) as they once
// were, and bare tiles to show the floor. A frame runs between builds, untimed, as in the game: without
// it the world's queues grow over the run and slow every build down. Before the tiles made their parts
// on demand, on this machine: 721 us and 1,621 us, with 1,213 objects, 2,518 components and 21,210
// allocations through new per build.
#include <benchmark/benchmark.h>

#include "bench/ShippedPuzzles.h"

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "game/play/BlankTile.h"
#include "game/play/ClueTile.h"
#include "game/play/GridManager.h"
#include "game/play/PlayScreenBuilder.h"
#include "game/play/TileTemplates.h"
#include "platform/app/Application.h"
#include "platform/app/Preferences.h"
#include "platform/engine/World.h"
#include "platform/log/Log.h"
#include "platform/render/FontSystem.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Screen.h"

namespace {
// Every allocation through new, counted so that a build can report how many it makes.
std::size_t newCalls = 0;
}  // namespace

void* operator new(std::size_t size) {
    ++newCalls;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Not inlined, so that the compiler does not pair the free inside with the new expressions outside.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using BenchSupport::LargestPuzzle;

void CountSubtree(const Engine::Object& object, std::size_t& objects, std::size_t& components) {
    ++objects;
    components += object.Components().size();
    for (const auto& child : object.Children()) CountSubtree(*child, objects, components);
}

enum class Tiles { Real, Bare };
enum class Fits { Remembered, First };

void BuildAndRestore(benchmark::State& state, Tiles tiles, Fits fits, bool eagerParts = false) {
    Engine::Log::SetStderr(false);
    Engine::Application::SetAssetsPath(std::filesystem::path(BULMACA_SOURCE_DIR) / "assets");
    Engine::Preferences::UseMemory();
    Render::FontSystem::UseConfigFile(std::string(BULMACA_SOURCE_DIR) + "/tests/support/fonts.conf");
    UI::Screen::SetSize(1080, 1920);
    Engine::World world;
    // The play screen without a puzzle gives the themes, the templates and the grid manager's settings.
    const auto screen = Crossword::PlayScreenBuilder::BuildScreen(world);
    world.RunFrames(1);
    const Crossword::GridManager& settings = *screen.gridManager;
    world.RegisterTemplate("Bare Blank", [](Engine::Object& o) { o.AddComponent<Crossword::BlankTile>(); });
    world.RegisterTemplate("Bare Clue", [](Engine::Object& o) { o.AddComponent<Crossword::ClueTile>(); });
    const auto description = Crossword::GridManager::PuzzleData::FromJson(LargestPuzzle());
    if (!description) {
        state.SkipWithError("no shipped puzzle");
        return;
    }
    std::size_t objects = 0;
    std::size_t components = 0;
    std::size_t builds = 0;
    std::size_t allocations = 0;
    Crossword::TileTemplates::SetEagerParts(eagerParts);
    for (auto _ : state) {
        if (fits == Fits::First) {
            state.PauseTiming();
            Render::TextLayout::ClearFitCache();
            state.ResumeTiming();
        }
        const std::size_t newCallsBefore = newCalls;
        Engine::Object& object = world.CreateObject("Grid");
        auto& grid = object.AddComponent<Crossword::GridManager>();
        grid.tileTypes = settings.tileTypes;
        if (tiles == Tiles::Bare)
            grid.tileTypes = {{Crossword::CellType::Blank, "Bare Blank"}, {Crossword::CellType::Clue, "Bare Clue"}};
        grid.gridThemes = settings.gridThemes;
        grid.activeGridTheme = settings.activeGridTheme;
        grid.autoNextWord = settings.autoNextWord;
        grid.puzzleData = description;
        grid.userValues = "5555555555555555,5555555555555555";
        grid.GenerateGrid();
        grid.LoadState();
        grid.BetterSelectNextWord();
        allocations += newCalls - newCallsBefore;
        state.PauseTiming();
        CountSubtree(object, objects, components);
        world.DestroyImmediate(object);
        // A frame, as the game runs between two opens: it starts and forgets what the build queued.
        world.RunFrames(1);
        state.ResumeTiming();
        ++builds;
    }
    Crossword::TileTemplates::SetEagerParts(false);
    state.counters["cells"] = static_cast<double>(description->cells.size());
    state.counters["objects"] = builds ? static_cast<double>(objects / builds) : 0.0;
    state.counters["components"] = builds ? static_cast<double>(components / builds) : 0.0;
    state.counters["news"] = builds ? static_cast<double>(allocations / builds) : 0.0;
}

void BM_GridBuildAndRestore(benchmark::State& state) { BuildAndRestore(state, Tiles::Real, Fits::Remembered); }
void BM_GridBuildAndRestoreEagerParts(benchmark::State& state) {
    BuildAndRestore(state, Tiles::Real, Fits::Remembered, true);
}
void BM_GridBuildAndRestoreFirstFit(benchmark::State& state) { BuildAndRestore(state, Tiles::Real, Fits::First); }
void BM_GridBuildAndRestoreFirstFitEagerParts(benchmark::State& state) {
    BuildAndRestore(state, Tiles::Real, Fits::First, true);
}
void BM_GridBuildAndRestoreBareTiles(benchmark::State& state) { BuildAndRestore(state, Tiles::Bare, Fits::Remembered); }

}  // namespace

BENCHMARK(BM_GridBuildAndRestore)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridBuildAndRestoreEagerParts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridBuildAndRestoreFirstFit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridBuildAndRestoreFirstFitEagerParts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridBuildAndRestoreBareTiles)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
