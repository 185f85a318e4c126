#pragma once

#include <functional>
#include <memory>

#include "game/play/TileParts.h"
#include "game/play/TileTheme.h"
#include "game/play/TileType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Crossword {

// Handlers of a tap on a letter tile: (cell index, choose direction, play tap effect, toggle when
// already selected) -> accepted. The tiles do not use the result.
using TileClickedHandler = std::function<bool(int, bool, bool, bool)>;
// Handlers of a tap on a clue tile's half: (cell index, first tap, top word shown last, redirected).
using ClueTileTopClickedHandler = std::function<bool(int, bool, bool, bool)>;
using ClueTileBottomClickedHandler = std::function<bool(int, bool, bool, bool)>;

// The drawing of one grid cell, made from the tile template of its kind by the grid manager, which
// owns the object and writes the tile's state through the cell's `GridCell`.
class BaseTile : public Engine::Component {
public:
    int cellIndex = 0;
    // Written by the cell; no tile behaviour depends on it.
    bool isCheckerboardOdd = false;
    // Set in the template; read by no code.
    TileType tileType;
    std::shared_ptr<const TileTheme> tileTheme;
    // Makes the parts that the tile shows only now and then; set in the template.
    std::shared_ptr<const TileParts> parts;

    // Listeners add and remove themselves; a copied tile starts without listeners.
    Engine::Event<int, bool, bool, bool> OnTileClicked;
    Engine::Event<int, bool, bool, bool> OnClueTileTopClicked;
    Engine::Event<int, bool, bool, bool> OnClueTileBottomClicked;

    // Redraws the tile from its state.
    virtual void UpdateTile() {}
};

}  // namespace Crossword
