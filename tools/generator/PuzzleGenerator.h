#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/generator/GridFiller.h"
#include "tools/generator/GridLayout.h"
#include "tools/generator/PuzzleGrid.h"
#include "tools/generator/UsageTracker.h"
#include "tools/generator/WordIndex.h"

namespace Generator {

struct SizeClass {
    std::string name;
    int minCols = 0;
    int maxCols = 0;
    int minRows = 0;
    int maxRows = 0;
    LayoutOptions layout;
    long nodeBudget = 2000;  // words placed before a layout is given up

    static SizeClass Mini();
    static SizeClass Medium();
    static SizeClass Big();
};

// One puzzle from a seed: a random layout of the size class, filled; a layout that does not fill
// within its budget is dropped for a new one. Words seen lately, and answers that only a chemical
// symbol or an abbreviation clues, are tried after the others.
class PuzzleGenerator {
public:
    explicit PuzzleGenerator(const std::vector<WordEntry>& entries);

    // True when every clue of the entry is a symbol or an abbreviation ("Gümüşün simgesi").
    static bool IsTechnical(const WordEntry& entry);

    std::optional<PuzzleGrid> Generate(const SizeClass& size, std::uint64_t seed, const UsageTracker& usage,
                                       int attempts = 2000);

    // Layouts tried by the last call, for tuning.
    int LastAttempts() const { return lastAttempts_; }

private:
    const std::vector<WordEntry>& entries_;
    WordIndex index_;
    GridFiller filler_;
    std::vector<int> penalty_;
    int lastAttempts_ = 0;
};

}  // namespace Generator
