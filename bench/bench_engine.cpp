/*
 * Measures what one world frame costs, once with a crowd of objects that each carry an updating
 * component, a routine that wakes at intervals and an endless tween, and once with an empty world
 * as the floor. Both benchmarks build their world before the loop, so only RunFrames is timed.
 */
#include <benchmark/benchmark.h>

#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/log/Log.h"
#include "platform/tween/Shortcuts.h"

namespace {

struct Spinner : Engine::Component {
    ENGINE_COMPONENT(Spinner)
    float angle = 0.0f;
    void OnUpdate() override { angle += 1.0f; }
    Engine::Routine Loop() {
        for (;;) {
            co_await Engine::Wait::Seconds(0.05f);
            angle -= 1.0f;
        }
    }
};

// Frame overhead with 10,000 active components, each with an update, a running routine and an endless tween.
void BM_FrameWithComponents(benchmark::State& state) {
    Engine::Log::SetStderr(false);
    Engine::World world;
    const int count = static_cast<int>(state.range(0));
    auto& root = world.CreateObject("root");
    for (int i = 0; i < count; ++i) {
        auto& o = world.CreateObject("o", &root);
        auto& s = o.AddComponent<Spinner>();
        s.StartRoutine(s.Loop());
        Tween::ScaleTo(o, 2.0f, 1.0f).SetLoops(-1, Tween::LoopType::Yoyo);
    }
    world.RunFrames(2);
    for (auto _ : state) world.RunFrames(1);
    // Counts components rather than frames: with 10,000 objects, 50 iterations are reported as
    // 500,000 items.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) {
    Engine::World world;
    for (auto _ : state) world.RunFrames(1);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
