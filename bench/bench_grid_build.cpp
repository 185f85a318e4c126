// Building the grid of the largest shipped puzzle with its tiles and restoring its saved letters, as the
// play screen does it (goal: at most 1 ms): with the clue texts fitted before (the puzzle opened again in
// the same run), with every clue text fitted for the first time, and with bare tiles to show what the
// tiles cost.
#include <benchmark/benchmark.h>

#include "bench/ShippedPuzzles.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "game/play/BlankTile.h"
#include "game/play/ClueTile.h"
#include "game/play/GridManager.h"
#include "game/play/PlayScreenBuilder.h"
#include "platform/app/Application.h"
#include "platform/app/Preferences.h"
#include "platform/engine/World.h"
#include "platform/log/Log.h"
#include "platform/render/FontSystem.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Screen.h"

namespace {

using BenchSupport::LargestPuzzle;

enum class Tiles { Real, RealFirstFit, Bare };

void BuildAndRestore(benchmark::State& state, Tiles tiles) {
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
    for (auto _ : state) {
        if (tiles == Tiles::RealFirstFit) {
            state.PauseTiming();
            Render::TextLayout::ClearFitCache();
            state.ResumeTiming();
        }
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
        state.PauseTiming();
        world.DestroyImmediate(object);
        state.ResumeTiming();
    }
    state.counters["cells"] = static_cast<double>(description->cells.size());
}

void BM_GridBuildAndRestore(benchmark::State& state) { BuildAndRestore(state, Tiles::Real); }
void BM_GridBuildAndRestoreFirstFit(benchmark::State& state) { BuildAndRestore(state, Tiles::RealFirstFit); }
void BM_GridBuildAndRestoreBareTiles(benchmark::State& state) { BuildAndRestore(state, Tiles::Bare); }

}  // namespace

BENCHMARK(BM_GridBuildAndRestore)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridBuildAndRestoreFirstFit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridBuildAndRestoreBareTiles)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
