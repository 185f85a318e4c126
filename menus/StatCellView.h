#pragma once

#include <memory>

#include "menus/StatCellData.h"
#include "platform/ui/ListCellView.h"

namespace Crossword::UI {

// A view of one statistics entry. The entry is shared with the controller's list, so a view keeps it
// even if the list is made anew.
class StatCellView : public ::UI::ListCellView {
    ENGINE_COMPONENT(StatCellView)
public:
    std::shared_ptr<const StatCellData> data;

    virtual void SetData(std::shared_ptr<const StatCellData> entry);
};

}  // namespace Crossword::UI
