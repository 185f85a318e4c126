#pragma once

#include <string>

#include "game/play/CellType.h"

namespace Crossword {

// The tile template of one cell kind: the name of a registered template whose object carries a
// `BaseTile`.
struct TileType {
    CellType cellType = CellType::None;
    std::string tilePrefab;
};

}  // namespace Crossword
