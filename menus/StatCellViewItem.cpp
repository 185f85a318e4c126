/*
 * Fills a statistics row from its entry.
 */
#include "menus/StatCellViewItem.h"

namespace Crossword::UI {

void StatCellViewItem::SetData(std::shared_ptr<const StatCellData> entry) {
    StatCellView::SetData(entry);
    itemData = std::dynamic_pointer_cast<const StatItemData>(entry);
    // An entry of another kind leaves `itemData` null and the icon and both labels as they were.
    if (!itemData) return;
    if (iconImage) iconImage->SetSprite(itemData->icon);
    if (titleText) titleText->SetText(itemData->title);
    if (valueText) valueText->SetText(itemData->value);
}

}  // namespace Crossword::UI
