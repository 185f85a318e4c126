/*
 * Plans, generates and serialises the whole puzzle catalogue. Build lays out two series, books and
 * then dailies, and BuildSeries generates them one puzzle at a time, feeding each finished grid
 * back into the usage tracker and the clue history before the next. The order of the plan
 * therefore affects the result. Files and Review only read the puzzles that Build has stored, so
 * Build must come first; WriteFiles is independent and takes any map of paths to texts.
 */
#include "tools/generator/ContentBuilder.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tools/generator/GridTextRenderer.h"

namespace Generator {

namespace {

// Written out here because std::hash may give different values on another library, which would
// change the generated puzzles.
std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (unsigned char c : text) {
        hash = (hash ^ c) * 0x100000001B3ull;
    }
    return hash;
}

// "tr_pp_1-3" gives "tr_pp_1". An identifier without a dash comes back whole, since substr accepts
// npos as its length.
std::string PackOf(const std::string& puzzleId) { return puzzleId.substr(0, puzzleId.find('-')); }

// The series whose solvers meet the same clues: each daily kind, and the packs together.
std::string KindOf(const std::string& puzzleId) {
    constexpr std::string_view daily = "tr_daily_";
    if (puzzleId.rfind(daily, 0) == 0) {
        // The prefix has 9 characters, so "tr_daily_ds-17" gives "ds".
        return puzzleId.substr(daily.size(), 2);
    }
    return "pack";
}

struct Look {
    Rgba title;
    Rgba dark;
    Rgba pattern;
};

}  // namespace

// The entries are kept by reference and must outlive the builder.
ContentBuilder::ContentBuilder(const std::vector<WordEntry>& entries, std::uint64_t seed,
                               const Validator::GiveawayRules* rules)
    : entries_(entries), seed_(seed), generator_(entries, rules), history_(entries, ClueWindow) {}

std::vector<PackDescription> ContentBuilder::Packs() {
    const Look looks[] = {
        {{0.13, 0.58, 0.54, 1}, {0.07, 0.31, 0.30, 1}, {1, 1, 1, 0.14}},
        {{0.93, 0.47, 0.25, 1}, {0.50, 0.21, 0.10, 1}, {1, 1, 1, 0.14}},
        {{0.35, 0.41, 0.82, 1}, {0.17, 0.20, 0.45, 1}, {1, 1, 1, 0.14}},
        {{0.78, 0.27, 0.47, 1}, {0.41, 0.11, 0.24, 1}, {1, 1, 1, 0.14}},
    };
    std::vector<PackDescription> packs;
    for (int n = 1; n <= 4; ++n) {
        // The table has one look for each of the four books; raising the loop's limit needs
        // another row, or this reads past the end.
        const Look& look = looks[n - 1];
        PackDescription pack;
        pack.assetName = "tr_pp_" + std::to_string(n);
        // Build makes book puzzles only for type 0; the daily packs below carry type 1 and are
        // planned separately.
        pack.packType = 0;
        pack.id = pack.assetName;
        pack.puzzleCount = PackPuzzleCount;
        pack.packName = std::to_string(n);
        pack.packIcon = "Sprites/Packs/book_" + std::to_string(n);
        pack.iconOffsetX = 0;
        pack.titleColor = look.title;
        pack.darkColor = look.dark;
        // The book on the active-book card, in canvas units; the icon keeps its 3:4 shape.
        pack.activePosX = 0;
        pack.activePosY = 40;
        pack.activeWidth = 420;
        pack.activeHeight = 560;
        pack.pattern = "Sprites/Packs/pattern_" + std::to_string(n);
        pack.patternColor = look.pattern;
        pack.patternScale = 1;
        packs.push_back(pack);
    }
    const std::pair<const char*, const char*> kinds[] = {
        {"ds", "Mini Bulmaca"}, {"dm", "Orta Boy Bulmaca"}, {"db", "Büyük Boy Bulmaca"}};
    for (const auto& [kind, name] : kinds) {
        PackDescription pack;
        // The asset name and the identifier differ for daily packs: Files names the description
        // file after "daily_ds" but the puzzle file after "tr_daily_ds".
        pack.assetName = std::string("daily_") + kind;
        pack.packType = 1;
        pack.id = std::string("tr_daily_") + kind;
        pack.puzzleCount = DailyPuzzleCount;
        pack.packName = name;
        pack.packIcon = "Sprites/Packs/book_daily";
        pack.titleColor = {0.96, 0.69, 0.20, 1};
        pack.darkColor = {0.45, 0.29, 0.05, 1};
        pack.activePosY = 40;
        pack.activeWidth = 420;
        pack.activeHeight = 560;
        pack.pattern = "Sprites/Packs/pattern_daily";
        pack.patternColor = {1, 1, 1, 0.14};
        packs.push_back(pack);
    }
    return packs;
}

bool ContentBuilder::Build(std::string* error, std::ostream* progress) {
    puzzles_.clear();
    std::vector<std::pair<std::string, SizeClass>> packPlan;
    std::vector<std::pair<std::string, SizeClass>> dailyPlan;
    for (const auto& pack : Packs()) {
        if (pack.packType != 0) {
            continue;
        }
        // With 12 puzzles, numbers 1 to 6 are medium and 7 to 12 are big.
        for (int n = 1; n <= pack.puzzleCount; ++n) {
            // Each book opens with medium grids and ends with big ones.
            packPlan.emplace_back(pack.id + "-" + std::to_string(n),
                                  n <= pack.puzzleCount / 2 ? SizeClass::Medium() : SizeClass::Big());
        }
    }
    for (int n = 1; n <= DailyPuzzleCount; ++n) {
        // One day's three puzzles are made one after the other, so they share no recent answer.
        dailyPlan.emplace_back("tr_daily_ds-" + std::to_string(n), SizeClass::Mini());
        dailyPlan.emplace_back("tr_daily_dm-" + std::to_string(n), SizeClass::Medium());
        dailyPlan.emplace_back("tr_daily_db-" + std::to_string(n), SizeClass::Big());
    }
    // The books' window is the length of their plan, 4 times 12 or 48 puzzles, so it spans all the
    // books. The dailies' window of 45 puzzles is 15 days of three. If the books fail, the dailies
    // are not attempted.
    return BuildSeries(packPlan, packPlan.size(), error, progress) && BuildSeries(dailyPlan, 45, error, progress);
}

bool ContentBuilder::BuildSeries(const std::vector<std::pair<std::string, SizeClass>>& plan, std::size_t window,
                                 std::string* error, std::ostream* progress) {
    // The tracker starts afresh for each series, while history_ carries on from the books into the
    // dailies.
    UsageTracker usage(entries_, window);
    for (const auto& [puzzleId, size] : plan) {
        const int kind = history_.KindIndex(KindOf(puzzleId));
        // A pack is played in any order and once; a daily solver meets every puzzle of the kind.
        const bool daily = KindOf(puzzleId) != "pack";
        // The random seed comes from the builder's seed and the puzzle's own identifier, not from
        // its place in the plan. The grid can still change with the order, because usage and
        // history are inputs too.
        auto grid = generator_.Generate(size, Random::Mix(seed_, Fnv1a(puzzleId)), usage, &history_, kind, daily);
        if (!grid) {
            if (error) {
                *error = "no " + size.name + " puzzle could be made for " + puzzleId;
            }
            // Puzzles made before the failure stay in puzzles_.
            return false;
        }
        usage.Record(*grid);
        std::vector<std::pair<int, std::size_t>> pairs;
        for (const auto& word : grid->Words()) {
            pairs.emplace_back(word.entry, word.clueIndex);
        }
        // Must run once for each puzzle, as the history counts the puzzles of a kind by these
        // calls.
        history_.Record(kind, pairs);
        if (progress) {
            *progress << puzzleId << " " << size.name << " " << grid->Cols() << "x" << grid->Rows() << " after "
                      << generator_.LastAttempts() << " layouts\n";
        }
        // The grid is moved away here, so everything that reads it has to come before.
        puzzles_.push_back(Generated{PackOf(puzzleId), puzzleId, size.name, std::move(*grid)});
    }
    return true;
}

std::map<std::string, std::string> ContentBuilder::Files() const {
    std::map<std::string, std::string> files;
    std::map<std::string, std::vector<const Generated*>> byPack;
    for (const auto& puzzle : puzzles_) {
        // Build interleaves the three daily kinds; grouping them here brings each kind back
        // together, still in number order because puzzles are appended as they were made. The
        // pointers are good only while puzzles_ is unchanged.
        byPack[puzzle.packId].push_back(&puzzle);
    }
    for (const auto& [packId, puzzles] : byPack) {
        std::string text = "{\n";
        for (std::size_t i = 0; i < puzzles.size(); ++i) {
            text += nlohmann::json(puzzles[i]->puzzleId).dump() + ":" + puzzles[i]->grid.ToJson();
            text += i + 1 < puzzles.size() ? ",\n" : "\n";
        }
        text += "}\n";
        files["content/packs/" + packId + ".json"] = text;
    }
    // The manifest keeps the order of Packs(), which the map of files, sorted by path, would lose.
    nlohmann::json manifest = nlohmann::json::array();
    for (const auto& pack : Packs()) {
        files["assets/Resources/Packs/" + pack.assetName + ".json"] = pack.ToJson();
        manifest.push_back(pack.assetName);
    }
    files["assets/Resources/Packs/manifest.json"] = manifest.dump(2) + "\n";
    return files;
}

std::string ContentBuilder::Review(int perSize, bool showAnswers) const {
    std::map<std::string, int> shown;
    std::string out;
    for (const auto& puzzle : puzzles_) {
        // A size not seen before starts at 0, so a perSize of 2 lets through the counts 0 and 1,
        // and a perSize of 0 shows nothing.
        if (shown[puzzle.sizeName]++ >= perSize) {
            continue;
        }
        out += "== " + puzzle.puzzleId + " (" + puzzle.sizeName + ", " + std::to_string(puzzle.grid.Cols()) + "x" +
               std::to_string(puzzle.grid.Rows()) + ")\n";
        out += GridTextRenderer::Render(puzzle.grid, showAnswers) + "\n";
    }
    return out;
}

bool ContentBuilder::WriteFiles(const std::filesystem::path& root, const std::map<std::string, std::string>& files,
                                std::string* error) {
    // Stops at the first failure, and files already replaced stay replaced.
    for (const auto& [relative, text] : files) {
        const auto path = root / relative;
        {
            // Binary mode here and in the writer keeps line endings as they are, so the comparison
            // is exact. The inner block closes the reader before the rename, as some platforms
            // will not replace an open file.
            std::ifstream in(path, std::ios::binary);
            if (in) {
                std::stringstream current;
                current << in.rdbuf();
                if (current.str() == text) {
                    continue;
                }
            }
        }
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        // The temporary file sits beside its target, so the rename stays within one file system
        // and a failed write leaves the old text in place.
        const auto temporary = path.string() + ".tmp";
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        // Tested after close because buffered text may fail only when it is flushed. A folder that
        // could not be created also ends up here, as the stream never opened.
        if (!out) {
            if (error) {
                *error = "cannot write " + temporary;
            }
            return false;
        }
        std::filesystem::rename(temporary, path, ec);
        if (ec) {
            if (error) {
                *error = "cannot replace " + path.string() + ": " + ec.message();
            }
            return false;
        }
    }
    return true;
}

}  // namespace Generator
