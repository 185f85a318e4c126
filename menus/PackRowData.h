#pragma once

#include <vector>

#include "menus/PackCellData.h"
#include "menus/PackRowEntry.h"

namespace Crossword::UI {

// A row of one to three pack cards.
class PackRowData : public PackCellData {
public:
    std::vector<PackRowEntry> entries;
};

}  // namespace Crossword::UI
