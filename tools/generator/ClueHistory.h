#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tools/generator/WordList.h"

namespace Generator {

// Where each answer-clue pair was used across the whole catalogue: how often in all, and in which
// puzzle of each series kind it was used last, so that a series does not repeat a pair that a
// solver of that kind met in the last `window` puzzles.
class ClueHistory {
public:
    ClueHistory(const std::vector<WordEntry>& entries, int window);

    // A kind is any name ("ds", "dm", "db", "pack"); its puzzles are counted in the order recorded.
    int KindIndex(const std::string& kind);
    int Window() const { return window_; }

    int Uses(int entry, std::size_t clue) const;
    // True when the pair was used in one of the last `window` puzzles of the kind.
    bool Recent(int kind, int entry, std::size_t clue) const;
    // True when every clue of the entry is recent for the kind.
    bool Stale(int kind, int entry) const;

    void Record(int kind, const std::vector<std::pair<int, std::size_t>>& pairs);

private:
    const std::vector<WordEntry>& entries_;
    int window_;
    std::vector<std::string> kinds_;
    std::vector<int> puzzles_;  // by kind
    std::vector<std::vector<int>> uses_;
    std::vector<std::vector<std::vector<int>>> last_;  // kind, entry, clue -> puzzle number, -1 never
};

}  // namespace Generator
