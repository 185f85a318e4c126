// Saving a progress file of 500 puzzle records: the store's atomic write (encode, temporary file, fsync,
// rename, fsync of the folder, backup kept) beside an unsafe in-place overwrite of the same bytes.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/app/Files.h"
#include "platform/store/FileStore.h"

namespace {

namespace fs = std::filesystem;

fs::path Folder() {
    std::string pattern = (fs::temp_directory_path() / "bulmaca-bench-save-XXXXXX").string();
    return ::mkdtemp(pattern.data());
}

void Fill(Store::FileStore& store) {
    const Store::Settings s("userdata", Store::Location::Cache);
    for (int pack = 1; pack <= 10; ++pack) {
        Store::FloatMap progress;
        for (int i = 1; i <= 50; ++i) {
            const std::string shortId = std::to_string(i);
            store.SetString("uv;tr_pp_" + std::to_string(pack) + "-" + shortId,
                            "ffffffffffffffff,3fff,0;2;3;0." + std::to_string(100 + i), s);
            progress[shortId] = static_cast<float>(i) / 51.0f;
        }
        store.SetFloatMap("pr;tr_pp_" + std::to_string(pack), progress, s);
    }
    store.SetString("continuePuzzleId", "tr_pp_3-7", s);
    store.SetInt("totalPuzzleSolved", 120, s);
}

void BM_SaveAtomic(benchmark::State& state) {
    const fs::path folder = Folder();
    Store::FileStore store(folder);
    Fill(store);
    for (auto _ : state) benchmark::DoNotOptimize(store.StoreCachedFile("userdata"));
    state.counters["file_kb"] = static_cast<double>(fs::file_size(store.PathOf("userdata"))) / 1024.0;
    fs::remove_all(folder);
}

void BM_SaveInPlaceUnsafe(benchmark::State& state) {
    const fs::path folder = Folder();
    Store::FileStore store(folder);
    Fill(store);
    store.StoreCachedFile("userdata");
    const fs::path file = store.PathOf("userdata");
    const std::string bytes = *Engine::Files::ReadText(file);
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Files::WriteInPlace(file, bytes));
    state.counters["file_kb"] = static_cast<double>(bytes.size()) / 1024.0;
    fs::remove_all(folder);
}

BENCHMARK(BM_SaveAtomic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveInPlaceUnsafe)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
