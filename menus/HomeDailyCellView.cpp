#include "menus/HomeDailyCellView.h"

#include <utility>

namespace Crossword::UI {

void HomeDailyCellView::SetData(std::shared_ptr<const HomeDailyCellData> entry) { data = std::move(entry); }

}  // namespace Crossword::UI
