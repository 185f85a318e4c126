/*
 * Spreads a run of consecutive list entries over the row's cells.
 */
#include "menus/PuzzleCellViewRow.h"

namespace Crossword::UI {

void PuzzleCellViewRow::SetData(const std::vector<PuzzleCellData>& data, std::size_t startIndex) {
    for (std::size_t i = 0; i < puzzleCellViewItems.size(); ++i) {
        PuzzleCellViewItem* item = puzzleCellViewItems[i].Get();
        if (!item) continue;
        const std::size_t index = startIndex + i;
        // With startIndex 3 and five entries, cells 0 and 1 get entries 3 and 4, and cell 2 gets
        // null.
        item->SetData(index < data.size() ? &data[index] : nullptr);
    }
}

}  // namespace Crossword::UI
