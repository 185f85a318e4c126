/*
 * Gives the footer its own cell type, with the base behaviour unchanged.
 */
#pragma once

#include "menus/PackCellView.h"

namespace Crossword::UI {

class PackCellViewFooter : public PackCellView {
    ENGINE_COMPONENT(PackCellViewFooter)
};

}  // namespace Crossword::UI
