#pragma once

#include <vector>

#include "menus/PackCellView.h"
#include "menus/PackCellViewItem.h"
#include "platform/engine/Ref.h"

namespace Crossword::UI {

// A row of up to three pack cards; cards beyond the row's entries are deactivated.
class PackCellViewRow : public PackCellView {
    ENGINE_COMPONENT(PackCellViewRow)
public:
    std::vector<Engine::Ref<PackCellViewItem>> rowCellViewItems;

    void Initialize(MenuGameManagerHooks* gameManager) override { gameManager_ = gameManager; }
    void SetData(const PackCellData* data) override;

private:
    MenuGameManagerHooks* gameManager_ = nullptr;
};

}  // namespace Crossword::UI
