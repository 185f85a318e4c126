/*
 * Stores the shared entry; the overriding views call this first.
 */
#include "menus/StatCellView.h"

namespace Crossword::UI {

void StatCellView::SetData(std::shared_ptr<const StatCellData> entry) { data = std::move(entry); }

}  // namespace Crossword::UI
