#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/play/BaseTile.h"
#include "game/play/BlankTile.h"
#include "game/play/CellType.h"
#include "game/play/ClueTile.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vec3.h"

namespace Crossword {

// One cell of the live grid, made by the grid manager from the puzzle description and owned by it.
// Only `userValue` changes after building. Every tile operation does nothing on a tile of the other
// kind (or none).
class GridCell {
public:
    int index = 0;
    // The tile's object belongs to the grid manager and is destroyed with it.
    Engine::Ref<BaseTile> tile;
    CellType cellType = CellType::None;
    std::optional<std::string> correctValue;
    std::optional<std::vector<std::string>> clues;
    std::optional<std::vector<std::string>> arrows;
    // None or empty while the cell is empty.
    std::optional<std::string> userValue;
    bool isCheckerboardOdd = false;
    Engine::Ref<BlankTile> blankTile;
    Engine::Ref<ClueTile> clueTile;

    BaseTile* GetTile() const { return tile.Get(); }
    void SetHighlighted(bool highlighted);
    void SetSelected(bool selected);
    void SetHighlightedAndSelected(bool highlighted, bool selected);
    // Stores and shows the value on a letter tile; without a blank tile nothing is stored.
    void SetUserValue(std::optional<std::string> value);
    // The first two clue texts onto the clue tile.
    void ApplyClues();
    void ApplyArrows();
    void ApplyTheme(std::shared_ptr<const TileTheme> theme);
    // Moves the tile's object to that world position.
    void SetPosition(Engine::Vec3 position);
    void BindTile();
    // Exact comparison of `userValue` and `correctValue`.
    bool IsCorrect() const { return userValue == correctValue; }
};

}  // namespace Crossword
