#pragma once

#include "menus/StatCellData.h"

namespace Crossword::UI {

// The spacer after a group.
struct StatFooterData : StatCellData {};

}  // namespace Crossword::UI
