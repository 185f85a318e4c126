#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/generator/Random.h"

namespace Generator {

enum class Direction { Right, Down };

// One word of a layout: its cells in reading order and the clue that the game finds for it.
struct Slot {
    int start = 0;
    Direction direction = Direction::Right;
    std::vector<int> cells;
    int clueCell = -1;
    bool isTopClue = true;  // the clue cell's first clue; false for its second (bottom) clue
    std::string arrow;      // "r", "d", "rd" or "dr"
};

struct LayoutOptions {
    int maxWordLength = 8;
    // Words longer than this are kept to `maxLongWords` per grid.
    int longWordLength = 8;
    int maxLongWords = 0;
    double interiorClueChance = 0.2;
    // Letter cells of the inner area (off the top row and the left column) that lie in one word only.
    double maxSingleShare = 0.15;
    int maxTwoLetterWords = 8;
};

// Which cells of a grid are clue cells. The top row and the left column alternate clue and letter
// cells from a clue in the top-left corner: a word starting there takes its clue from the side
// ("rd", "dr"), and that clue cell cannot serve a second word in the same half, so a word along the
// edge itself would have no clue.
class GridLayout {
public:
    GridLayout(int cols, int rows);

    int Cols() const { return cols_; }
    int Rows() const { return rows_; }
    int CellCount() const { return cols_ * rows_; }
    bool IsClue(int cell) const { return clue_[static_cast<std::size_t>(cell)]; }
    void SetClue(int cell, bool clue) { clue_[static_cast<std::size_t>(cell)] = clue; }

    // The words of the layout, found from the letter cells alone, each tied to the clue that the
    // game finds for it by position; none (with the reason) when the layout breaks a rule: a word
    // whose clue position is no clue cell or already taken, a clue cell with no word, a letter cell
    // in no word, a word longer than `maxWordLength`.
    std::optional<std::vector<Slot>> Slots(int maxWordLength, std::string* reason = nullptr) const;

    // A random layout that keeps the rules and the options; none when the attempts run out.
    static std::optional<GridLayout> Generate(int cols, int rows, const LayoutOptions& options, Random& random,
                                              int attempts = 200);

private:
    bool Letter(int row, int col) const;
    bool Repair(const LayoutOptions& options, Random& random);

    int cols_;
    int rows_;
    std::vector<bool> clue_;
};

}  // namespace Generator
