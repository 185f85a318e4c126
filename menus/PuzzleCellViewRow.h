#pragma once

#include <cstddef>
#include <vector>

#include "menus/PuzzleCellData.h"
#include "menus/PuzzleCellViewItem.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ListCellView.h"

namespace Crossword::UI {

// A row of puzzle cells; cells past the end of the list hide their container.
class PuzzleCellViewRow : public ::UI::ListCellView {
    ENGINE_COMPONENT(PuzzleCellViewRow)
public:
    std::vector<Engine::Ref<PuzzleCellViewItem>> puzzleCellViewItems;

    void SetData(const std::vector<PuzzleCellData>& data, std::size_t startIndex);
};

}  // namespace Crossword::UI
