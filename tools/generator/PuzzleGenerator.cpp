#include "tools/generator/PuzzleGenerator.h"

#include <algorithm>

namespace Generator {

SizeClass SizeClass::Mini() {
    SizeClass size{"mini", 6, 7, 7, 9, {}, 2000};
    size.layout.maxWordLength = 7;
    size.layout.longWordLength = 7;
    size.layout.interiorClueChance = 0.2;
    size.layout.maxTwoLetterWords = 4;
    return size;
}

SizeClass SizeClass::Medium() {
    SizeClass size{"medium", 8, 9, 10, 12, {}, 2000};
    size.layout.maxWordLength = 9;
    size.layout.longWordLength = 7;
    size.layout.maxLongWords = 2;
    size.layout.interiorClueChance = 0.24;
    size.layout.maxTwoLetterWords = 5;
    return size;
}

SizeClass SizeClass::Big() {
    SizeClass size{"big", 10, 11, 13, 15, {}, 2000};
    size.layout.maxWordLength = 10;
    size.layout.longWordLength = 8;
    size.layout.maxLongWords = 2;
    size.layout.interiorClueChance = 0.27;
    size.layout.maxTwoLetterWords = 7;
    return size;
}

PuzzleGenerator::PuzzleGenerator(const std::vector<WordEntry>& entries)
    : entries_(entries), index_(entries), filler_(index_, entries) {
    for (const auto& entry : entries_) {
        penalty_.push_back(IsTechnical(entry) ? 3 : 0);
    }
}

bool PuzzleGenerator::IsTechnical(const WordEntry& entry) {
    static const char* const marks[] = {"simge", "sembol", "kısaltma", "kısaca", "(kısa)", "elementin"};
    return std::all_of(entry.clues.begin(), entry.clues.end(), [](const std::string& clue) {
        return std::any_of(std::begin(marks), std::end(marks),
                           [&](const char* mark) { return clue.find(mark) != std::string::npos; });
    });
}

std::optional<PuzzleGrid> PuzzleGenerator::Generate(const SizeClass& size, std::uint64_t seed,
                                                    const UsageTracker& usage, int attempts) {
    // A word seen in a recent puzzle costs more than a technical one.
    std::vector<int> cost(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        cost[i] = 4 * usage.Answers()[i] + penalty_[i];
    }
    Random random(seed);
    const int cols = random.Between(size.minCols, size.maxCols);
    const int rows = random.Between(size.minRows, size.maxRows);
    for (lastAttempts_ = 1; lastAttempts_ <= attempts; ++lastAttempts_) {
        auto layout = GridLayout::Generate(cols, rows, size.layout, random);
        if (!layout) {
            continue;
        }
        auto slots = layout->Slots(size.layout.maxWordLength);
        if (!slots) {
            continue;
        }
        auto fill = filler_.Fill(layout->CellCount(), *slots, cost, random, size.nodeBudget);
        if (!fill) {
            continue;
        }
        std::vector<PlacedWord> words;
        for (std::size_t s = 0; s < slots->size(); ++s) {
            const int entry = (*fill)[s];
            const auto& word = entries_[static_cast<std::size_t>(entry)];
            // The clue seen least lately, ties drawn at random.
            std::size_t best = 0;
            double bestScore = 0;
            for (std::size_t k = 0; k < word.clues.size(); ++k) {
                const double score = usage.ClueUse(entry, k) + random.Unit() * 0.5;
                if (k == 0 || score < bestScore) {
                    best = k;
                    bestScore = score;
                }
            }
            words.push_back(PlacedWord{(*slots)[s], entry, word.answer, word.clues[best]});
        }
        return PuzzleGrid(*layout, std::move(words));
    }
    return std::nullopt;
}

}  // namespace Generator
