#pragma once

#include <string>

#include "tools/generator/PuzzleGrid.h"

namespace Generator {

// A plain-text picture of a puzzle for review: the grid with numbered clue cells, then every clue
// with its direction and length. Without answers it reads as a player sees the puzzle.
class GridTextRenderer {
public:
    static std::string Render(const PuzzleGrid& grid, bool showAnswers);
};

}  // namespace Generator
