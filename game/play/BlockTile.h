#pragma once

#include "game/play/BaseTile.h"

namespace Crossword {

// The tile of a block cell: nothing of its own.
class BlockTile : public BaseTile {
    ENGINE_COMPONENT(BlockTile)
};

}  // namespace Crossword
