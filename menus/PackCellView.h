#pragma once

#include "menus/MenuGameManagerHooks.h"
#include "menus/PackCellData.h"
#include "platform/ui/ListCellView.h"

namespace Crossword::UI {

// Base of the pack list's cell views. The entry belongs to the controller's entry list and stays
// valid until its next build, which reloads the views.
class PackCellView : public ::UI::ListCellView {
    ENGINE_COMPONENT(PackCellView)
public:
    virtual void Initialize(MenuGameManagerHooks* gameManager);
    virtual void SetData(const PackCellData* data);
    const PackCellData* Data() const { return data_; }

private:
    const PackCellData* data_ = nullptr;
};

}  // namespace Crossword::UI
