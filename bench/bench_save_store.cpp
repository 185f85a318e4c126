// Saving a progress file of 500 puzzle records: the store's atomic write (encode, temporary file, fsync,
// rename, fsync of the folder, backup kept) beside an unsafe in-place overwrite of the same bytes, and
// beside the same atomic write of the text encoded through a JSON document per value, as it once was,
// and of text encoded beforehand.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "platform/app/Files.h"
#include "platform/store/FileStore.h"
#include "platform/text/Numbers.h"

namespace {

namespace fs = std::filesystem;

fs::path Folder() {
    std::string pattern = (fs::temp_directory_path() / "bulmaca-bench-save-XXXXXX").string();
    return ::mkdtemp(pattern.data());
}

using Value = std::variant<std::string, std::int32_t, Store::FloatMap>;
using Values = std::map<std::string, Value>;

Values Records() {
    Values values;
    for (int pack = 1; pack <= 10; ++pack) {
        Store::FloatMap progress;
        for (int i = 1; i <= 50; ++i) {
            const std::string shortId = std::to_string(i);
            values["uv;tr_pp_" + std::to_string(pack) + "-" + shortId] =
                "ffffffffffffffff,3fff,0;2;3;0." + std::to_string(100 + i);
            progress[shortId] = static_cast<float>(i) / 51.0f;
        }
        values["pr;tr_pp_" + std::to_string(pack)] = progress;
    }
    values["continuePuzzleId"] = "tr_pp_3-7";
    values["totalPuzzleSolved"] = 120;
    return values;
}

void Fill(Store::FileStore& store) {
    const Store::Settings s("userdata", Store::Location::Cache);
    for (const auto& [key, value] : Records()) {
        if (const auto* text = std::get_if<std::string>(&value)) store.SetString(key, *text, s);
        if (const auto* number = std::get_if<std::int32_t>(&value)) store.SetInt(key, *number, s);
        if (const auto* map = std::get_if<Store::FloatMap>(&value)) store.SetFloatMap(key, *map, s);
    }
}

// The old encoding: a document per value, each dumped.
std::string DocumentEncoding(const Values& values) {
    constexpr auto replace = nlohmann::json::error_handler_t::replace;
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : values) {
        out += first ? "\n" : ",\n";
        first = false;
        nlohmann::json entry = nlohmann::json::object();
        if (const auto* text = std::get_if<std::string>(&value)) {
            entry["type"] = "string";
            entry["value"] = *text;
        } else if (const auto* number = std::get_if<std::int32_t>(&value)) {
            entry["type"] = "int";
            entry["value"] = *number;
        } else {
            nlohmann::json map = nlohmann::json::object();
            for (const auto& [k, f] : std::get<Store::FloatMap>(value)) map[k] = Text::FormatFloat(f);
            entry["type"] = "floatMap";
            entry["value"] = std::move(map);
        }
        out += nlohmann::json(key).dump(-1, ' ', false, replace);
        out += ':';
        out += entry.dump(-1, ' ', false, replace);
    }
    out += first ? "}\n" : "\n}\n";
    return out;
}

// A store filled with the records and saved once, in a folder of its own that goes with it.
struct SavedStore {
    fs::path folder = Folder();
    Store::FileStore store{folder};
    fs::path file;
    fs::path backup;

    SavedStore() {
        Fill(store);
        store.StoreCachedFile("userdata");
        file = store.PathOf("userdata");
        backup = fs::path(file) += ".bak";
    }
    ~SavedStore() { fs::remove_all(folder); }
    SavedStore(const SavedStore&) = delete;
    SavedStore& operator=(const SavedStore&) = delete;

    std::string Bytes() const { return *Engine::Files::ReadText(file); }
    double FileKb() const { return static_cast<double>(fs::file_size(file)) / 1024.0; }
};

void BM_SaveAtomic(benchmark::State& state) {
    SavedStore s;
    for (auto _ : state) benchmark::DoNotOptimize(s.store.StoreCachedFile("userdata"));
    state.counters["file_kb"] = s.FileKb();
}

void BM_SaveInPlaceUnsafe(benchmark::State& state) {
    SavedStore s;
    const std::string bytes = s.Bytes();
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Files::WriteInPlace(s.file, bytes));
    state.counters["file_kb"] = s.FileKb();
}

void BM_SaveAtomicThroughDocuments(benchmark::State& state) {
    SavedStore s;
    const Values values = Records();
    if (DocumentEncoding(values) != s.Bytes()) state.SkipWithError("encodings differ");
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::Files::WriteAtomic(s.file, DocumentEncoding(values), s.backup));
    state.counters["file_kb"] = s.FileKb();
}

// The floor of the atomic save: the same write of text encoded beforehand.
void BM_WriteAtomicOnly(benchmark::State& state) {
    SavedStore s;
    const std::string bytes = s.Bytes();
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Files::WriteAtomic(s.file, bytes, s.backup));
    state.counters["file_kb"] = s.FileKb();
}

BENCHMARK(BM_SaveAtomic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveAtomicThroughDocuments)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteAtomicOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveInPlaceUnsafe)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
