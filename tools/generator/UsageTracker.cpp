/*
 * Keeps running counts over a sliding window of puzzles, adding each new grid and taking back the
 * ones that fall out, so no full recount is needed.
 */
#include "tools/generator/UsageTracker.h"

#include <algorithm>

namespace Generator {

// The entries are held by reference: they must outlive the tracker and keep their order.
UsageTracker::UsageTracker(const std::vector<WordEntry>& entries, std::size_t window)
    : entries_(entries), window_(window), answers_(entries.size(), 0), clues_(entries.size()) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        clues_[i].assign(entries[i].clues.size(), 0);
    }
}

int UsageTracker::ClueUse(int entry, std::size_t clue) const {
    return clues_.at(static_cast<std::size_t>(entry)).at(clue);
}

void UsageTracker::Record(const PuzzleGrid& grid) {
    std::vector<Use> uses;
    for (const auto& word : grid.Words()) {
        const auto& clues = entries_.at(static_cast<std::size_t>(word.entry)).clues;
        const auto found = std::find(clues.begin(), clues.end(), word.clue);
        // A clue text that the entry does not have counts as its first clue.
        const std::size_t clue = found == clues.end() ? 0 : static_cast<std::size_t>(found - clues.begin());
        uses.push_back({word.entry, clue});
        ++answers_[static_cast<std::size_t>(word.entry)];
        ++clues_[static_cast<std::size_t>(word.entry)][clue];
    }
    recent_.push_back(std::move(uses));
    // With a window of 2, recording a third grid takes back exactly what the first one added.
    while (recent_.size() > window_) {
        for (const auto& use : recent_.front()) {
            --answers_[static_cast<std::size_t>(use.entry)];
            --clues_[static_cast<std::size_t>(use.entry)][use.clue];
        }
        recent_.pop_front();
    }
}

}  // namespace Generator
