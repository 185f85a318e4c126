#pragma once

#include <memory>

#include "menus/HomeDailyCellData.h"
#include "platform/ui/ListCellView.h"

namespace Crossword::UI {

// A view of one entry of the home daily strip. The entry is shared with the controller's list, so a view
// keeps it even when the list is built anew.
class HomeDailyCellView : public ::UI::ListCellView {
    ENGINE_COMPONENT(HomeDailyCellView)
public:
    std::shared_ptr<const HomeDailyCellData> data;

    virtual void SetData(std::shared_ptr<const HomeDailyCellData> entry);
};

}  // namespace Crossword::UI
