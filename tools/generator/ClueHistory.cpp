/*
 * Counts the uses of each answer-clue pair and remembers, per kind, the number of the last puzzle
 * that had it. A caller gets a kind's index from KindIndex, asks Uses, Recent and Stale while
 * choosing clues, then calls Record once per finished puzzle. The entries are held by reference,
 * so the list must outlive the history and keep its shape.
 */
#include "tools/generator/ClueHistory.h"

#include <algorithm>

namespace Generator {

ClueHistory::ClueHistory(const std::vector<WordEntry>& entries, int window)
    : entries_(entries), window_(window), uses_(entries.size()) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        uses_[i].assign(entries[i].clues.size(), 0);
    }
}

int ClueHistory::KindIndex(const std::string& kind) {
    const auto found = std::find(kinds_.begin(), kinds_.end(), kind);
    if (found != kinds_.end()) {
        return static_cast<int>(found - kinds_.begin());
    }
    // kinds_, puzzles_ and last_ share one index, so they must grow together.
    kinds_.push_back(kind);
    puzzles_.push_back(0);
    last_.emplace_back(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        last_.back()[i].assign(entries_[i].clues.size(), -1);
    }
    return static_cast<int>(kinds_.size()) - 1;
}

int ClueHistory::Uses(int entry, std::size_t clue) const { return uses_.at(static_cast<std::size_t>(entry)).at(clue); }

bool ClueHistory::Recent(int kind, int entry, std::size_t clue) const {
    const int last = last_.at(static_cast<std::size_t>(kind)).at(static_cast<std::size_t>(entry)).at(clue);
    // puzzles_ holds the number the next puzzle will get. With a window of 30, a pair last used in
    // puzzle 0 is recent for puzzles 1 to 30 and free again for 31.
    return last >= 0 && puzzles_[static_cast<std::size_t>(kind)] - last <= window_;
}

// An entry without clues counts as stale.
bool ClueHistory::Stale(int kind, int entry) const {
    const std::size_t count = entries_.at(static_cast<std::size_t>(entry)).clues.size();
    for (std::size_t k = 0; k < count; ++k) {
        if (!Recent(kind, entry, k)) {
            return false;
        }
    }
    return true;
}

void ClueHistory::Record(int kind, const std::vector<std::pair<int, std::size_t>>& pairs) {
    const auto k = static_cast<std::size_t>(kind);
    for (const auto& [entry, clue] : pairs) {
        ++uses_[static_cast<std::size_t>(entry)][clue];
        last_[k][static_cast<std::size_t>(entry)][clue] = puzzles_[k];
    }
    // The counter moves only after all pairs are stored, so they share one puzzle number.
    ++puzzles_[k];
}

}  // namespace Generator
