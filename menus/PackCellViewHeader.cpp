/*
 * Keeps the entry also as a header, null for other types.
 */
#include "menus/PackCellViewHeader.h"

namespace Crossword::UI {

void PackCellViewHeader::SetData(const PackCellData* data) {
    PackCellView::SetData(data);
    headerData_ = dynamic_cast<const PackHeaderData*>(data);
}

}  // namespace Crossword::UI
