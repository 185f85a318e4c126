/*
 * Passes a cell's data on to its tile. BindTile sorts the tile into a letter or a clue tile, and
 * the highlight, value, clue and arrow calls go through those two references, so it has to run
 * before them; the theme and the position use the plain tile reference.
 */
#include "game/play/GridCell.h"

#include <utility>

namespace Crossword {

void GridCell::SetHighlighted(bool highlighted) {
    if (!blankTile) return;
    blankTile->isHighlighted = highlighted;
    blankTile->UpdateTile();
}

void GridCell::SetSelected(bool selected) {
    if (!blankTile) return;
    blankTile->isSelected = selected;
    blankTile->UpdateTile();
}

void GridCell::SetHighlightedAndSelected(bool highlighted, bool selected) {
    if (!blankTile) return;
    blankTile->isHighlighted = highlighted;
    blankTile->isSelected = selected;
    blankTile->UpdateTile();
}

void GridCell::SetUserValue(std::optional<std::string> value) {
    if (!blankTile) return;
    userValue = std::move(value);
    if (blankTile->letterValueText) blankTile->letterValueText->SetText(userValue.value_or(""));
    blankTile->isSetByUser = userValue.has_value() && !userValue->empty();
    // Compares the value stored above, so the store has to come first.
    blankTile->isCorrect = IsCorrect();
    blankTile->UpdateTile();
}

void GridCell::ApplyClues() {
    if (!clueTile) return;
    if (clues && clues->size() > 0) clueTile->clue1 = (*clues)[0];
    if (clues && clues->size() > 1) clueTile->clue2 = (*clues)[1];
    clueTile->UpdateTile();
}

void GridCell::ApplyArrows() {
    if (!blankTile || !arrows) return;
    blankTile->arrows = *arrows;
    blankTile->UpdateArrows();
}

void GridCell::ApplyTheme(std::shared_ptr<const TileTheme> theme) {
    // Does not redraw; the tile shows the theme at its next UpdateTile, such as the one in
    // BindTile.
    if (BaseTile* t = tile.Get()) {
        t->tileTheme = std::move(theme);
        t->isCheckerboardOdd = isCheckerboardOdd;
    }
}

void GridCell::SetPosition(Engine::Vec3 position) {
    if (BaseTile* t = tile.Get()) t->GetObject().Transform().SetWorldPosition(position);
}

void GridCell::BindTile() {
    BaseTile* t = tile.Get();
    // A cast that does not match gives null, which turns the other kind's operations off.
    blankTile = dynamic_cast<BlankTile*>(t);
    clueTile = dynamic_cast<ClueTile*>(t);
    if (!t) return;
    t->isCheckerboardOdd = isCheckerboardOdd;
    t->UpdateTile();
}

}  // namespace Crossword
