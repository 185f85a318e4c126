// Building the grid of the largest shipped puzzle with its tiles and restoring its saved letters
// (goal: at most 1 ms), and the same with bare tiles to show what the tiles cost.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "game/play/BlankTile.h"
#include "game/play/ClueTile.h"
#include "game/play/GridManager.h"
#include "game/play/TileTemplates.h"
#include "platform/app/Application.h"
#include "platform/engine/World.h"
#include "platform/log/Log.h"

namespace {

// The description with the most cells among content/packs.
std::string LargestPuzzle() {
    std::string best;
    std::size_t bestCells = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(BULMACA_SOURCE_DIR) / "content/packs")) {
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const nlohmann::json pack = nlohmann::json::parse(text.str(), nullptr, false);
        if (!pack.is_object()) continue;
        for (const auto& [id, description] : pack.items()) {
            const std::size_t cells = description.value("cells", nlohmann::json::array()).size();
            if (cells > bestCells) {
                bestCells = cells;
                best = description.dump();
            }
        }
    }
    return best;
}

void BuildAndRestore(benchmark::State& state, bool realTiles) {
    Engine::Log::SetStderr(false);
    Engine::Application::SetAssetsPath(std::filesystem::path(BULMACA_SOURCE_DIR) / "assets");
    Engine::World world;
    Crossword::TileTemplates::Register(world);
    world.RegisterTemplate("Bare Blank", [](Engine::Object& o) { o.AddComponent<Crossword::BlankTile>(); });
    world.RegisterTemplate("Bare Clue", [](Engine::Object& o) { o.AddComponent<Crossword::ClueTile>(); });
    const auto description = Crossword::GridManager::PuzzleData::FromJson(LargestPuzzle());
    if (!description) {
        state.SkipWithError("no shipped puzzle");
        return;
    }
    for (auto _ : state) {
        Engine::Object& object = world.CreateObject("Grid");
        auto& grid = object.AddComponent<Crossword::GridManager>();
        grid.tileTypes = {{Crossword::CellType::Blank, realTiles ? "BlankTile" : "Bare Blank"},
                          {Crossword::CellType::Clue, realTiles ? "ClueTile" : "Bare Clue"}};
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

void BM_GridBuildAndRestore(benchmark::State& state) { BuildAndRestore(state, true); }
void BM_GridBuildAndRestoreBareTiles(benchmark::State& state) { BuildAndRestore(state, false); }

}  // namespace

BENCHMARK(BM_GridBuildAndRestore)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridBuildAndRestoreBareTiles)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
