#pragma once

#include "menus/PackCellView.h"
#include "menus/PackHeaderData.h"

namespace Crossword::UI {

// Keeps its header entry; the scene shows it.
class PackCellViewHeader : public PackCellView {
    ENGINE_COMPONENT(PackCellViewHeader)
public:
    void SetData(const PackCellData* data) override;
    const PackHeaderData* HeaderData() const { return headerData_; }

private:
    const PackHeaderData* headerData_ = nullptr;
};

}  // namespace Crossword::UI
