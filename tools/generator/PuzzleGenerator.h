#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/generator/ClueHistory.h"
#include "tools/generator/GridFiller.h"
#include "tools/generator/GridLayout.h"
#include "tools/generator/PuzzleGrid.h"
#include "tools/generator/UsageTracker.h"
#include "tools/generator/WordIndex.h"
#include "tools/validator/GiveawayRules.h"

namespace Generator {

struct SizeClass {
    std::string name;
    int minCols = 0;
    int maxCols = 0;
    int minRows = 0;
    int maxRows = 0;
    LayoutOptions layout;
    long nodeBudget = 2000;  // words placed before a layout is given up
    // Cost of an abbreviation or an answer only a symbol clues: the small grids keep to plain words.
    int technicalPenalty = 3;
    bool rareSymbols = true;

    static SizeClass Mini();
    static SizeClass Medium();
    static SizeClass Big();
};

// One puzzle from a seed: a random layout of the size class, filled; a layout that does not fill
// within its budget is dropped for a new one. Words seen lately, abbreviations and symbols are
// tried after the others. With giveaway rules, no answer gives another away and no two answers
// share a clue; each slot takes the clue its series kind has not used lately, then the one used
// least across the catalogue.
class PuzzleGenerator {
public:
    explicit PuzzleGenerator(const std::vector<WordEntry>& entries, const Validator::GiveawayRules* rules = nullptr);

    // An abbreviation, or an answer whose every clue is a symbol or an abbreviation.
    static bool IsTechnical(const WordEntry& entry);

    // With `freshPairsOnly`, an answer whose every clue the kind used lately is left out.
    std::optional<PuzzleGrid> Generate(const SizeClass& size, std::uint64_t seed, const UsageTracker& usage,
                                       const ClueHistory* history = nullptr, int kind = 0, bool freshPairsOnly = false,
                                       int attempts = 2000);

    // The entries that may not stand in one grid with each entry, whatever the clues.
    const std::vector<std::vector<int>>& Conflicts() const { return conflicts_; }
    // The entries that a clue of an entry names.
    const std::vector<int>& ClueNames(int entry, std::size_t clue) const;

    // Layouts tried by the last call, for tuning.
    int LastAttempts() const { return lastAttempts_; }

private:
    void FindConflicts(const Validator::GiveawayRules& rules);
    std::optional<std::vector<std::size_t>> ChooseClues(const std::vector<int>& fill, const SizeClass& size,
                                                        const ClueHistory* history, int kind, Random& random) const;

    const std::vector<WordEntry>& entries_;
    WordIndex index_;
    GridFiller filler_;
    std::vector<int> penalty_;
    std::vector<std::vector<int>> conflicts_;
    std::vector<std::vector<std::vector<int>>> clueNames_;
    std::vector<std::vector<char>> symbolClue_;
    std::vector<char> symbolOnly_;
    std::vector<char> rareOnly_;
    int lastAttempts_ = 0;
};

}  // namespace Generator
