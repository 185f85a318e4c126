/*
 * Shows a header's title; for another kind of entry `headerData` becomes null and the label keeps
 * its text.
 */
#include "menus/StatCellViewHeader.h"

namespace Crossword::UI {

void StatCellViewHeader::SetData(std::shared_ptr<const StatCellData> entry) {
    StatCellView::SetData(entry);
    headerData = std::dynamic_pointer_cast<const StatHeaderData>(entry);
    if (headerData && titleText) titleText->SetText(headerData->title);
}

}  // namespace Crossword::UI
