/*
 * Builds random layouts and turns a pattern of clue and letter cells into a list of words.
 * Generation scatters clue cells over the inner area, repairs the pattern until it settles, reads
 * the words from it and weighs them against the options, starting afresh whenever a stage fails.
 * The grid size and the cell flags, held row by row, are the only state, so the words are worked
 * out again on each request. The top row and left column get their pattern at construction, and
 * both the repair and the clue lookup build on it.
 */
#include "tools/generator/GridLayout.h"

namespace Generator {

GridLayout::GridLayout(int cols, int rows)
    : cols_(cols), rows_(rows), clue_(static_cast<std::size_t>(cols * rows), false) {
    for (int c = 0; c < cols_; ++c) {
        SetClue(c, c % 2 == 0);
    }
    for (int r = 0; r < rows_; ++r) {
        SetClue(r * cols_, r % 2 == 0);
    }
}

// Cells outside the grid count as no letter, so a run ends at the border just as it does at a clue
// cell. The bounds come first because column -1 would otherwise index the last cell of the row
// above.
bool GridLayout::Letter(int row, int col) const {
    return row >= 0 && col >= 0 && row < rows_ && col < cols_ && !IsClue(row * cols_ + col);
}

std::optional<std::vector<Slot>> GridLayout::Slots(int maxWordLength, std::string* reason) const {
    auto fail = [&](std::string why) -> std::optional<std::vector<Slot>> {
        if (reason) {
            *reason = std::move(why);
        }
        return std::nullopt;
    };
    if (!IsClue(0)) {
        return fail("the top-left cell is a letter cell");
    }
    std::vector<Slot> slots;
    std::vector<int> topUse(static_cast<std::size_t>(CellCount()), 0);
    std::vector<int> bottomUse(static_cast<std::size_t>(CellCount()), 0);
    std::vector<int> letterUse(static_cast<std::size_t>(CellCount()), 0);
    for (int i = 0; i < CellCount(); ++i) {
        if (IsClue(i)) {
            continue;
        }
        const int r = i / cols_;
        const int c = i % cols_;
        for (Direction d : {Direction::Right, Direction::Down}) {
            const int dr = d == Direction::Down ? 1 : 0;
            const int dc = d == Direction::Right ? 1 : 0;
            // A word starts where the cell before is no letter and the next one is, so a lone
            // letter starts nothing and the middle of a run is not taken for a second word.
            if (Letter(r - dr, c - dc) || !Letter(r + dr, c + dc)) {
                continue;
            }
            Slot slot;
            slot.start = i;
            slot.direction = d;
            for (int rr = r, cc = c; Letter(rr, cc); rr += dr, cc += dc) {
                slot.cells.push_back(rr * cols_ + cc);
            }
            if (static_cast<int>(slot.cells.size()) > maxWordLength) {
                return fail("a word of " + std::to_string(slot.cells.size()) + " letters at cell " + std::to_string(i));
            }
            // A word to the right takes the top clue of the cell on its left or, from column 0,
            // the bottom clue of the cell above. Downward words mirror this: the bottom clue of
            // the cell above or, from row 0, the top clue of the cell on the left. With 6 columns,
            // the downward word at cell 1 gets the top of cell 0 and the rightward word at cell 6
            // gets its bottom.
            if (d == Direction::Right) {
                slot.isTopClue = c != 0;
                slot.clueCell = c != 0 ? i - 1 : i - cols_;
                slot.arrow = c != 0 ? "r" : "dr";
            } else {
                slot.isTopClue = r == 0;
                slot.clueCell = r != 0 ? i - cols_ : i - 1;
                slot.arrow = r != 0 ? "d" : "rd";
            }
            if (slot.clueCell < 0 || !IsClue(slot.clueCell)) {
                return fail("the word at cell " + std::to_string(i) + " has no clue cell");
            }
            auto& use = slot.isTopClue ? topUse : bottomUse;
            // The value before the increment is tested, so the second word on the same half fails.
            // A cell in row 0 that starts both a rightward and a downward word does this, as both
            // ask for the top of the cell on its left.
            if (use[static_cast<std::size_t>(slot.clueCell)]++ > 0) {
                return fail("two words share a clue of cell " + std::to_string(slot.clueCell));
            }
            for (int cell : slot.cells) {
                ++letterUse[static_cast<std::size_t>(cell)];
            }
            slots.push_back(std::move(slot));
        }
    }
    for (int i = 0; i < CellCount(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (IsClue(i) && topUse[k] + bottomUse[k] == 0) {
            return fail("the clue cell " + std::to_string(i) + " has no word");
        }
        if (!IsClue(i) && letterUse[k] == 0) {
            return fail("the letter cell " + std::to_string(i) + " is in no word");
        }
    }
    return slots;
}

// Changes the pattern in rounds until a whole round alters nothing, since one fix can upset
// another rule: a removed clue cell may join two runs into one that is too long. False means a
// dead end or 60 rounds without settling and leaves the layout half changed, so the caller drops
// it.
bool GridLayout::Repair(const LayoutOptions& options, Random& random) {
    auto inner = [&](int r, int c) { return r >= 1 && c >= 1 && r < rows_ && c < cols_; };
    std::vector<bool> forced(static_cast<std::size_t>(CellCount()), false);
    auto force = [&](int r, int c) {
        if (inner(r, c)) {
            forced[static_cast<std::size_t>(r * cols_ + c)] = true;
        }
    };
    // Edge letters start their word at once; edge clue cells at the far end need a word too.
    for (int c = 1; c < cols_; c += 2) {
        // Row 0 has letters at the odd columns, and a letter below each gives its downward word
        // the second cell it needs.
        force(1, c);
    }
    for (int r = 1; r < rows_; r += 2) {
        force(r, 1);
    }
    // With an odd width the top-right cell is a clue with nothing to its right, so two letters
    // below it make its word. For 7 columns these are rows 1 and 2 of column 6.
    if (cols_ % 2 == 1) {
        force(1, cols_ - 1);
        force(2, cols_ - 1);
    }
    if (rows_ % 2 == 1) {
        force(rows_ - 1, 1);
        force(rows_ - 1, 2);
    }
    // A clue cell in the bottom-right corner would have no room for a word in either direction.
    force(rows_ - 1, cols_ - 1);
    for (int i = 0; i < CellCount(); ++i) {
        if (forced[static_cast<std::size_t>(i)]) {
            SetClue(i, false);
        }
    }

    for (int round = 0; round < 60; ++round) {
        bool changed = false;
        // The count restarts each round and meets rightward runs first, so those use up the
        // allowance for long words before downward ones.
        int longRuns = 0;
        // Break runs that are too long, leaving two letters or more on each side. The first few
        // runs above `longWordLength` may stay, up to `maxWordLength`.
        for (Direction d : {Direction::Right, Direction::Down}) {
            const int lines = d == Direction::Right ? rows_ : cols_;
            const int span = d == Direction::Right ? cols_ : rows_;
            for (int line = 0; line < lines; ++line) {
                auto cellAt = [&](int k) { return d == Direction::Right ? line * cols_ + k : k * cols_ + line; };
                int k = 0;
                while (k < span) {
                    if (IsClue(cellAt(k))) {
                        ++k;
                        continue;
                    }
                    int end = k;
                    while (end < span && !IsClue(cellAt(end))) {
                        ++end;
                    }
                    const int length = end - k;
                    const bool allowedLong = length <= options.maxWordLength && longRuns < options.maxLongWords;
                    if (length > options.longWordLength && allowedLong) {
                        ++longRuns;
                    } else if (length > options.longWordLength) {
                        const int limit = options.longWordLength;
                        std::vector<int> choices;
                        // For a run of 11 from k = 0 with a limit of 7, cuts 2 to 8 leave two
                        // letters on both sides, and the limit narrows them to 3 to 7: cut 3
                        // leaves 3 and 7 letters. A run longer than twice the limit plus one has
                        // no such cut.
                        for (int cut = k + 2; cut <= end - 3; ++cut) {
                            const int cell = cellAt(cut);
                            const int r = cell / cols_;
                            const int c = cell % cols_;
                            const bool fits = cut - k <= limit && end - cut - 1 <= limit;
                            if (inner(r, c) && !forced[static_cast<std::size_t>(cell)] && fits) {
                                choices.push_back(cell);
                            }
                        }
                        if (choices.empty()) {
                            return false;
                        }
                        SetClue(choices[static_cast<std::size_t>(random.Below(choices.size()))], true);
                        changed = true;
                    }
                    k = end;
                }
            }
        }
        for (int r = 1; r < rows_; ++r) {
            for (int c = 1; c < cols_; ++c) {
                const int cell = r * cols_ + c;
                if (IsClue(cell)) {
                    const bool right = Letter(r, c + 1) && Letter(r, c + 2);
                    const bool down = Letter(r + 1, c) && Letter(r + 2, c);
                    if (!right && !down) {
                        SetClue(cell, false);
                        changed = true;
                    }
                } else if (!Letter(r, c - 1) && !Letter(r, c + 1) && !Letter(r - 1, c) && !Letter(r + 1, c)) {
                    // A letter with no letter beside it belongs to no word, so a random inner
                    // neighbour is opened. Row 0 and column 0 are left out to keep their
                    // alternating pattern.
                    std::vector<int> around;
                    for (auto [rr, cc] : {std::pair{r, c - 1}, {r, c + 1}, {r - 1, c}, {r + 1, c}}) {
                        if (inner(rr, cc)) {
                            around.push_back(rr * cols_ + cc);
                        }
                    }
                    if (around.empty()) {
                        return false;
                    }
                    SetClue(around[static_cast<std::size_t>(random.Below(around.size()))], false);
                    changed = true;
                }
            }
        }
        if (!changed) {
            return true;
        }
    }
    return false;
}

std::optional<GridLayout> GridLayout::Generate(int cols, int rows, const LayoutOptions& options, Random& random,
                                               int attempts) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        GridLayout layout(cols, rows);
        for (int r = 1; r < rows; ++r) {
            for (int c = 1; c < cols; ++c) {
                layout.SetClue(r * cols + c, random.Chance(options.interiorClueChance));
            }
        }
        if (!layout.Repair(options, random)) {
            continue;
        }
        auto slots = layout.Slots(options.maxWordLength);
        if (!slots) {
            continue;
        }
        std::vector<int> use(static_cast<std::size_t>(layout.CellCount()), 0);
        int twoLetter = 0;
        for (const auto& slot : *slots) {
            twoLetter += slot.cells.size() == 2 ? 1 : 0;
            for (int cell : slot.cells) {
                ++use[static_cast<std::size_t>(cell)];
            }
        }
        int innerLetters = 0;
        int singles = 0;
        for (int r = 1; r < rows; ++r) {
            for (int c = 1; c < cols; ++c) {
                const int cell = r * cols + c;
                if (!layout.IsClue(cell)) {
                    ++innerLetters;
                    singles += use[static_cast<std::size_t>(cell)] == 1 ? 1 : 0;
                }
            }
        }
        // The share is cut down to a whole number: 45 inner letters at 0.15 give 6.75, so up to 6
        // of them may lie in a single word.
        if (twoLetter > options.maxTwoLetterWords ||
            singles > static_cast<int>(options.maxSingleShare * innerLetters)) {
            continue;
        }
        return layout;
    }
    return std::nullopt;
}

}  // namespace Generator
