#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace UI {

// Base of a list cell's view: a component on the cell template's object. The list sets the indices each
// time it shows the view; the delegate fills it with data.
class ListCellView : public Engine::Component {
    ENGINE_COMPONENT(ListCellView)
public:
    int DataIndex() const { return dataIndex_; }
    int CellIndex() const { return cellIndex_; }
    bool Active() const { return active_; }
    const std::string& CellIdentifier() const { return cellIdentifier_; }
    void SetCellIdentifier(std::string id) { cellIdentifier_ = std::move(id); }

    // Called by the list when the view is put back on screen without new data (RefreshActiveCellViews).
    virtual void RefreshCellView() {}

private:
    friend class ListView;
    std::string cellIdentifier_;
    int dataIndex_ = -1;
    int cellIndex_ = -1;
    bool active_ = false;
    const void* templateKey_ = nullptr;
};

}  // namespace UI
