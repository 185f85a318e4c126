#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "tools/generator/PuzzleGrid.h"

namespace Generator {

// How often each answer and each of its clues appeared in the last `window` puzzles of a series,
// so that a series spreads over the whole list instead of repeating its favourite words.
class UsageTracker {
public:
    UsageTracker(const std::vector<WordEntry>& entries, std::size_t window);

    const std::vector<int>& Answers() const { return answers_; }
    int ClueUse(int entry, std::size_t clue) const;
    void Record(const PuzzleGrid& grid);

private:
    struct Use {
        int entry;
        std::size_t clue;
    };
    const std::vector<WordEntry>& entries_;
    std::size_t window_;
    std::vector<int> answers_;
    std::vector<std::vector<int>> clues_;
    std::deque<std::vector<Use>> recent_;
};

}  // namespace Generator
