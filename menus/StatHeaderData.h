/*
 * Entry that makes the statistics list show a group title.
 */
#pragma once

#include <string>

#include "menus/StatCellData.h"

namespace Crossword::UI {

struct StatHeaderData : StatCellData {
    std::string title;
};

}  // namespace Crossword::UI
