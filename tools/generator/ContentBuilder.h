#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tools/generator/PackDescription.h"
#include "tools/generator/PuzzleGenerator.h"

namespace Generator {

// Everything the game ships from the word list: the plaintext pack sources under content/packs,
// the pack description assets and their manifest. Generation is deterministic for a seed.
class ContentBuilder {
public:
    static constexpr std::uint64_t DefaultSeed = 20230801;
    static constexpr int PackPuzzleCount = 12;
    static constexpr int DailyPuzzleCount = 200;

    // A solver of one daily kind meets no answer-clue pair again within this many puzzles.
    static constexpr int ClueWindow = 30;

    // Without rules the puzzles are filled without the giveaway rules.
    ContentBuilder(const std::vector<WordEntry>& entries, std::uint64_t seed,
                   const Validator::GiveawayRules* rules = nullptr);

    // The pack descriptions in manifest order: the normal packs in book order, then the daily
    // sources in the order they serve (mini, medium, big).
    static std::vector<PackDescription> Packs();

    // Generates every puzzle; false, with the puzzle that failed, when one could not be made.
    bool Build(std::string* error, std::ostream* progress = nullptr);

    // Repository-relative path -> file text, for every generated file.
    std::map<std::string, std::string> Files() const;
    // Text pictures of the first `perSize` puzzles of each size class.
    std::string Review(int perSize, bool showAnswers) const;

    // Writes the files under `root`, leaving files whose text is already the same untouched.
    static bool WriteFiles(const std::filesystem::path& root, const std::map<std::string, std::string>& files,
                           std::string* error);

private:
    struct Generated {
        std::string packId;
        std::string puzzleId;
        std::string sizeName;
        PuzzleGrid grid;
    };
    bool BuildSeries(const std::vector<std::pair<std::string, SizeClass>>& plan, std::size_t window, std::string* error,
                     std::ostream* progress);

    const std::vector<WordEntry>& entries_;
    std::uint64_t seed_;
    PuzzleGenerator generator_;
    ClueHistory history_;
    std::vector<Generated> puzzles_;
};

}  // namespace Generator
