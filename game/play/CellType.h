#pragma once

namespace Crossword {

// The kind of a grid cell. A puzzle description yields only `Blank` and `Clue`.
enum class CellType : int {
    None = 0,
    Blank = 1,
    Block = 2,
    Clue = 3,
};

}  // namespace Crossword
