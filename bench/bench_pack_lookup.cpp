// Opening one puzzle the way the game does it: read the pack's text, find the puzzle, decipher it and
// parse its description. The pack text is read and parsed again for every load. The naive variant reads
// the whole text into a map first, the straightforward way, for comparison in the same run.
#include <filesystem>
#include <map>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "game/content/PuzzleDataDecryptor.h"
#include "game/content/PuzzleTextLookup.h"
#include "platform/app/Application.h"
#include "platform/app/Files.h"
#include "platform/app/Resources.h"
#include "tools/encipher/PackEncipherer.h"

namespace {

namespace fs = std::filesystem;

// A description of about 3.2 KB, the size of a full-sized puzzle: 9 x 12 cells, a third of them clues.
std::string Description(int seed) {
    nlohmann::ordered_json d;
    d["cols"] = 9;
    d["rows"] = 12;
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (int i = 0; i < 108; ++i) {
        if (i % 3 == 0) {
            cells.push_back({{"v", "."}, {"cl", {"Kısa bir ipucu " + std::to_string(seed + i), "İkinci ipucu"}}});
        } else {
            cells.push_back({{"v", std::string(1, static_cast<char>('A' + (seed + i) % 26))}, {"ar", {"r"}}});
        }
    }
    d["cells"] = cells;
    return d.dump();
}

struct Pack {
    std::string id;
    int count;
};

const fs::path& Assets() {
    static const fs::path folder = [] {
        const fs::path root = fs::temp_directory_path() / "bulmaca-bench-packs";
        for (const Pack& p : {Pack{"bench_100", 100}, Pack{"bench_1000", 1000}}) {
            std::string text = "{";
            for (int i = 1; i <= p.count; ++i) {
                const std::string id = p.id + "-" + std::to_string(i);
                text += (i == 1 ? "\n\"" : ",\n\"") + id + "\":\"" +
                        Encipher::PackEncipherer::EncipherDescription(id, Description(i),
                                                                      Crossword::PuzzleDataDecryptor::PuzzleKeyText()) +
                        "\"";
            }
            text += "\n}\n";
            const fs::path file = root / "Resources" / "PuzzleData" / "Packs" / "tr" / (p.id + ".txt");
            fs::create_directories(file.parent_path());
            Engine::Files::WriteInPlace(file, text);
        }
        return root;
    }();
    return folder;
}

void Setup(benchmark::State& state, const std::string& pack) {
    Engine::Application::SetAssetsPath(Assets());
    const auto text = Engine::Resources::LoadText("PuzzleData/Packs/tr/" + pack);
    state.counters["pack_kb"] = text ? static_cast<double>(text->size()) / 1024.0 : 0.0;
}

void BM_OpenPuzzle(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string pack = "bench_" + std::to_string(count);
    Setup(state, pack);
    // The middle of the pack: on average the lookup reads half of it to find the puzzle, then the rest to check it.
    const std::string id = pack + "-" + std::to_string(count / 2);
    for (auto _ : state) {
        const std::optional<std::string> text = Crossword::PuzzleTextLookup::LoadPuzzleText(pack, id);
        const nlohmann::json description = nlohmann::json::parse(*text);
        benchmark::DoNotOptimize(description);
    }
}

void BM_OpenPuzzleNaiveMap(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string pack = "bench_" + std::to_string(count);
    Setup(state, pack);
    const std::string id = pack + "-" + std::to_string(count / 2);
    for (auto _ : state) {
        const std::optional<std::string> text = Engine::Resources::LoadText("PuzzleData/Packs/tr/" + pack);
        const auto map = nlohmann::json::parse(*text).get<std::map<std::string, std::string>>();
        const std::optional<std::string> plain = Crossword::PuzzleDataDecryptor().DecryptBase64(map.at(id));
        const nlohmann::json description = nlohmann::json::parse(*plain);
        benchmark::DoNotOptimize(description);
    }
}

BENCHMARK(BM_OpenPuzzle)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenPuzzleNaiveMap)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
