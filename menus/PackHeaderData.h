/*
 * Adds a title to a list entry, for the header cell.
 */
#pragma once

#include <string>

#include "menus/PackCellData.h"

namespace Crossword::UI {

class PackHeaderData : public PackCellData {
public:
    std::string title;
};

}  // namespace Crossword::UI
