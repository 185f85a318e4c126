#pragma once

#include "menus/StatCellView.h"

namespace Crossword::UI {

// A spacer after a group.
class StatCellViewFooter : public StatCellView {
    ENGINE_COMPONENT(StatCellViewFooter)
};

}  // namespace Crossword::UI
