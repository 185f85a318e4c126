// The real "Game" scene at 1080 x 1920 with the shipped content, drawn by the software renderer.
// Goals: opening the scene with the largest puzzle to its first drawn frame (scene build, puzzle open,
// grid build and restore, first layout and draw) <= 30 ms; a frame while the clue panel's correct-word
// effect runs <= 3 ms median.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "app/scenes/GameScene.h"
#include "bench/ShippedPuzzles.h"
#include "game/content/GameState.h"
#include "game/content/SaveLoadManager.h"
#include "game/play/GridManager.h"
#include "game/play/InGameManager.h"
#include "platform/app/Application.h"
#include "platform/app/Preferences.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/render/CairoRenderer.h"
#include "platform/render/FontSystem.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/FakeBackend.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/store/FileStore.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/ui/Screen.h"
#include "platform/variables/Registry.h"
#include "services/AdsManager.h"
#include "services/RemoteConfigManager.h"

namespace {

// The pack and identifier of the shipped puzzle with the most cells.
std::pair<std::string, std::string> LargestPuzzleId() {
    BenchSupport::ShippedPuzzle largest = BenchSupport::LargestShippedPuzzle();
    return {std::move(largest.packFile), std::move(largest.id)};
}

struct GameScene {
    GameScene() : frame(1080, 1920), cairo(&frame) {
        Engine::Log::SetStderr(false);
        // The process id in the name keeps two runs at the same time out of each other's folder.
        dataDir = std::filesystem::temp_directory_path() / ("bulmaca-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDir);
        Engine::Application::SetAssetsPath(std::filesystem::path(BULMACA_SOURCE_DIR) / "assets");
        Engine::Application::SetPersistentDataPath(dataDir);
        Engine::Preferences::UseMemory();
        Engine::Preferences::SetString("theme", "light");
        Render::FontSystem::UseConfigFile(std::string(BULMACA_SOURCE_DIR) + "/tests/support/fonts.conf");
        Services::LocalAdNetwork::Options ads = Services::LocalAdNetwork::Options::Headless();
        ads.readyPolicy = Services::LocalAdNetwork::ReadyPolicy::Never;
        Services::AdNetwork::SetCurrent(std::make_shared<Services::LocalAdNetwork>(ads));
        Services::Backend::SetCurrent(std::make_shared<Services::FakeBackend>());
        world.MakeCurrent();
        // Each frame advances the world by a sixtieth of a second however long it really took, so
        // an effect spans the same number of frames on a fast or a slow machine.
        world.SetFixedStep(1.0 / 60.0);
        UI::Screen::SetSize(1080, 1920);
        scene = UI::SceneRenderer::Install(world, &cairo);
        world.BeginBuild();
        Engine::Object& services = world.CreateObject("Services");
        services.AddComponent<Crossword::SaveLoadManager>();
        services.AddComponent<AdsManager>();
        services.AddComponent<RemoteConfigManager>();
        world.EndBuild();
        world.RunFrames(3);
        state = Crossword::GameState::LoadFromResources();
        state->zoomTutorialDisplayedCount = state->zoomTutorialShouldDisplayFor;
        const auto [pack, id] = LargestPuzzleId();
        state->SetActivePackPuzzle(pack, id);
        state->SetContinuePuzzle(pack, id);
        // Only registers the builder; it runs when the scene is loaded and reads the state then,
        // so the puzzle chosen above is already in place.
        world.RegisterScene("Game", [this](Engine::World& w) { App::BuildGameScene(w, *state); });
        world.RegisterScene("Menu", [](Engine::World&) {});
    }
    // This body runs before the members are destroyed. The renderer is declared after the world
    // and so dies before it, which is why the scene has to let go of its pointer first. The ad
    // network and backend are process-wide, so they are cleared rather than left for the next run.
    ~GameScene() {
        scene->SetRenderer(nullptr);
        Services::AdNetwork::SetCurrent(nullptr);
        Services::Backend::SetCurrent(nullptr);
        std::filesystem::remove_all(dataDir);
    }

    // Valid only once "Game" has been loaded, because it dereferences both the manager instance
    // and its grid without a check.
    Crossword::GridManager& Grid() { return *Crossword::InGameManager::Instance()->gridManager; }

    std::filesystem::path dataDir;
    Engine::World world;
    // Declared before the renderer, which takes its address in the constructor and must be
    // destroyed first.
    Render::Bitmap frame;
    Render::CairoRenderer cairo;
    std::shared_ptr<UI::SceneRenderer> scene;
    std::shared_ptr<Crossword::GameState> state;
};

// Every iteration loads the scene again in the same world and runs one frame, so the time covers
// both. The setup in GameScene stays outside the loop.
void BM_GameSceneOpenToFirstFrame(benchmark::State& bench) {
    GameScene s;
    for (auto _ : bench) {
        s.world.LoadSceneNow("Game");
        s.world.RunFrames(1);
    }
    // A running total, not a rate: it grows with the iteration count and also takes in whatever
    // was drawn during setup.
    bench.counters["drawn"] = static_cast<double>(s.cairo.FramesDrawn());
    bench.counters["cells"] = static_cast<double>(s.Grid().grid->CellCount());
}
BENCHMARK(BM_GameSceneOpenToFirstFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Frames while a solved word's effect plays on the grid and in the clue panel. Between effects, untimed,
// the selected word is emptied and typed again up to its last letter, which a key press then completes.
void BM_GameSceneFrameDuringCorrectWordEffect(benchmark::State& bench) {
    GameScene s;
    s.world.LoadSceneNow("Game");
    // Thirty steps of 1/60 s give the opened scene half a second of world time to settle before
    // the word is read.
    s.world.RunFrames(30);
    Crossword::GridManager& grid = s.Grid();
    Input::InputSystem* input = Input::InputSystem::Of(s.world);
    // Taken once, so the same cells are replayed in every round even if the selection moves on
    // after a solved word. The word must have at least one cell, since its last one is used below.
    const std::vector<int> word = grid.GetSelectedWordIndexes();
    const Crossword::WordDirection direction = grid.selectedDirection;
    int effects = 0;
    for (auto _ : bench) {
        // The grid being editable again is the sign that the last effect is over. While it is
        // locked, the iteration skips this block and only times a frame.
        if (grid.userCanEditGrid) {
            bench.PauseTiming();
            for (int cell : word) grid.SetCellValue(cell, "");
            // Fills all cells but the last: for a word of five, indexes 0 to 3. Comparing i + 1
            // avoids subtracting from an unsigned size.
            for (std::size_t i = 0; i + 1 < word.size(); ++i)
                grid.SetCellValue(word[i], grid.grid->GetCell(word[i])->correctValue);
            grid.SelectCellInDirection(word.back(), direction);
            // The last letter goes through the input system instead of SetCellValue, so that the
            // game handles it as a typed key. The frame after it runs untimed, and timing resumes
            // with the one that follows.
            input->Key(*grid.grid->GetCell(word.back())->correctValue);
            s.world.RunFrames(1);
            ++effects;
            bench.ResumeTiming();
        }
        s.world.RunFrames(1);
    }
    bench.counters["effects"] = static_cast<double>(effects);
    bench.counters["drawn"] = static_cast<double>(s.cairo.FramesDrawn());
}
BENCHMARK(BM_GameSceneFrameDuringCorrectWordEffect)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
