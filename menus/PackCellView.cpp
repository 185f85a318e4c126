/*
 * Stores the entry pointer without owning it; the base ignores the manager.
 */
#include "menus/PackCellView.h"

namespace Crossword::UI {

void PackCellView::Initialize(MenuGameManagerHooks*) {}

void PackCellView::SetData(const PackCellData* data) { data_ = data; }

}  // namespace Crossword::UI
