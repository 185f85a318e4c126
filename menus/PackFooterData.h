/*
 * Marks the end of the pack list by its type alone.
 */
#pragma once

#include "menus/PackCellData.h"

namespace Crossword::UI {

class PackFooterData : public PackCellData {};

}  // namespace Crossword::UI
