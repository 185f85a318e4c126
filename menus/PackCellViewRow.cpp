/*
 * Deals a row entry's packs out to the row's cards by position. Initialize has to run before
 * SetData, which passes the stored manager on to each card it fills.
 */
#include "menus/PackCellViewRow.h"

#include "menus/PackRowData.h"

namespace Crossword::UI {

void PackCellViewRow::SetData(const PackCellData* data) {
    PackCellView::SetData(data);
    const auto* row = dynamic_cast<const PackRowData*>(data);
    if (!row) return;
    for (std::size_t i = 0; i < rowCellViewItems.size(); ++i) {
        PackCellViewItem* card = rowCellViewItems[i].Get();
        if (!card) continue;
        if (i < row->entries.size()) {
            // A reused row may have hidden this card when it held fewer packs.
            card->GetObject().SetActive(true);
            card->Initialize(gameManager_);
            card->SetData(row->entries[i]);
        } else {
            card->GetObject().SetActive(false);
        }
    }
}

}  // namespace Crossword::UI
