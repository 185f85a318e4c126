#pragma once

#include <string>
#include <vector>

#include "tools/generator/GridLayout.h"
#include "tools/generator/WordList.h"

namespace Generator {

struct PuzzleCell {
    bool isClue = false;
    std::string letter;               // letter cells
    std::vector<std::string> arrows;  // letter cells that start words
    std::vector<std::string> clues;   // clue cells: top clue first
};

// One placed word, for review output and for usage counts.
struct PlacedWord {
    Slot slot;
    int entry = -1;
    std::string answer;
    std::string clue;
    std::size_t clueIndex = 0;  // of the entry's clues
};

// A finished puzzle in the shape of the game's description.
class PuzzleGrid {
public:
    PuzzleGrid(const GridLayout& layout, std::vector<PlacedWord> words);

    int Cols() const { return cols_; }
    int Rows() const { return rows_; }
    const std::vector<PuzzleCell>& Cells() const { return cells_; }
    const std::vector<PlacedWord>& Words() const { return words_; }

    // {"cols":C,"rows":R,"cells":[...]}, compact, keys in this order, UTF-8 as is.
    std::string ToJson() const;

private:
    int cols_;
    int rows_;
    std::vector<PuzzleCell> cells_;
    std::vector<PlacedWord> words_;
};

}  // namespace Generator
