#pragma once

namespace Crossword {

// The eight compass directions of the grid; words run only `Right` or `Down`. The opposite of a
// direction is (value + 4) mod 8.
enum class WordDirection : int {
    UpLeft = 0,
    Up = 1,
    UpRight = 2,
    Right = 3,
    DownRight = 4,
    Down = 5,
    DownLeft = 6,
    Left = 7,
};

}  // namespace Crossword
