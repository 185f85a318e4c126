// The menu: a cold start from "Intro" to the first drawn lobby frame (save load, conversion check, menu
// build, first draw at 1080 x 1920), with a played save and with an empty one; and scrolling a long pack
// list one step a frame, drawn, at 1080 x 1920 and at the window's 540 x 960. Goals: start <= 300 ms,
// scrolling <= 2 ms a frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Scenes.h"
#include "app/SharedContent.h"
#include "game/content/SaveLoadManager.h"
#include "platform/app/Application.h"
#include "platform/app/Preferences.h"
#include "platform/engine/World.h"
#include "platform/log/Log.h"
#include "platform/render/CairoRenderer.h"
#include "platform/render/FontSystem.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/FakeAdNetwork.h"
#include "platform/store/FileStore.h"
#include "platform/time/DateTime.h"
#include "platform/ui/ListView.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/ui/Screen.h"
#include "platform/variables/Registry.h"

namespace {

std::filesystem::path FreshFolder(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / ("bulmaca-bench-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

void Setup(int width = 1080, int height = 1920) {
    Engine::Log::SetStderr(false);
    Engine::Application::SetAssetsPath(std::filesystem::path(BULMACA_SOURCE_DIR) / "assets");
    Engine::Preferences::UseMemory();
    Render::FontSystem::UseConfigFile(std::string(BULMACA_SOURCE_DIR) + "/tests/support/fonts.conf");
    UI::Screen::SetSize(width, height);
    Services::AdNetwork::SetCurrent(std::make_shared<Services::FakeAdNetwork>());
}

// One run of the game in its own world, from the first scene to the first drawn menu frame.
struct Run {
    explicit Run(const std::filesystem::path& data) : frame(UI::Screen::Width(), UI::Screen::Height()), cairo(&frame) {
        Variables::Registry::Reset();
        App::SharedContent::Reset();
        Store::FileStore::Shared().ClearCache();
        Engine::Application::SetPersistentDataPath(data);
        world.MakeCurrent();
        world.SetFixedStep(1.0 / 60.0);
        scene = UI::SceneRenderer::Install(world, &cairo);
        App::RegisterScenes(world, false);
        App::StartFirstScene(world);
        while (world.ActiveSceneName() != "Menu" && world.FrameCount() < 600) world.RunFrames(1);
        world.RunFrames(1);
    }
    ~Run() { scene->SetRenderer(nullptr); }

    Engine::World world;
    Render::Bitmap frame;
    Render::CairoRenderer cairo;
    std::shared_ptr<UI::SceneRenderer> scene;
};

// A save with every shipped pack puzzle half done and a week of days played.
std::filesystem::path PlayedSave() {
    const auto dir = FreshFolder("played");
    Run run(dir);
    auto* save = Crossword::SaveLoadManager::Instance();
    for (const auto& pack : App::SharedContent::Get().gameState->puzzlePackDataArray)
        for (int n = 1; n <= pack->puzzleCount && pack->packType == Crossword::PuzzlePackData::PackType::Normal; ++n)
            save->SavePuzzleProgress(pack->id, std::to_string(n), 0.5f, false);
    std::vector<Engine::DateTime> days;
    for (int d = -6; d <= 0; ++d) days.push_back(Engine::DateTime::Today().AddDays(d));
    save->SavePlayedDates(days);
    save->SaveCache();
    return dir;
}

void ColdStart(benchmark::State& state, const std::filesystem::path& data) {
    Setup();
    double drawn = 0;
    for (auto _ : state) {
        Run run(data);
        drawn += static_cast<double>(run.cairo.FramesDrawn());
    }
    state.counters["framesDrawn"] = benchmark::Counter(drawn, benchmark::Counter::kAvgIterations);
}

void BM_ColdStartToLobby_PlayedSave(benchmark::State& state) {
    Setup();
    ColdStart(state, PlayedSave());
}
BENCHMARK(BM_ColdStartToLobby_PlayedSave)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);

void BM_ColdStartToLobby_EmptySave(benchmark::State& state) {
    Setup();
    const auto dir = FreshFolder("empty");
    ColdStart(state, dir);
}
BENCHMARK(BM_ColdStartToLobby_EmptySave)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);

// The packs page with the shipped packs listed fifteen times over (60 cards), scrolled 24 units a
// frame, back and forth, every frame drawn, on a screen `range(0)` pixels wide (9:16).
void BM_PackListScrollFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    Setup(width, width * 16 / 9);
    Run run(FreshFolder("scroll"));
    auto& packs = App::SharedContent::Get().gameState->puzzlePackDataArray;
    const auto shipped = packs;
    for (int copy = 1; copy < 15; ++copy)
        for (const auto& pack : shipped) packs.push_back(std::make_shared<Crossword::PuzzlePackData>(*pack));
    Engine::World& world = run.world;
    Engine::Object* page = world.FindByPath("Canvas/Lobby/Pages/Packs");
    Engine::Object* list = world.FindByPath("Canvas/Lobby/Pages/Packs/Pack List");
    page->Transform().SetAnchoredX(0.0f);
    world.FindByPath("Canvas/Lobby/Pages/Home")->SetActive(false);
    page->SetActive(true);
    list->SetActive(false);
    list->SetActive(true);
    world.RunFrames(2);
    auto* scroller = world.FindByPath("Canvas/Lobby/Pages/Packs/Pack List/Scroller")->GetComponent<UI::ListView>();
    float step = 24.0f;
    const auto before = run.cairo.FramesDrawn();
    for (auto _ : state) {
        float next = scroller->ScrollPosition() + step;
        if (next > scroller->ScrollSize() || next < 0.0f) {
            step = -step;
            next = scroller->ScrollPosition() + step;
        }
        scroller->SetScrollPosition(next);
        world.RunFrames(1);
    }
    state.counters["drawnPerFrame"] =
        benchmark::Counter(static_cast<double>(run.cairo.FramesDrawn() - before), benchmark::Counter::kAvgIterations);
    state.counters["rows"] = static_cast<double>(scroller->NumberOfCells());
}
BENCHMARK(BM_PackListScrollFrame)
    ->Arg(1080)
    ->Arg(540)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
