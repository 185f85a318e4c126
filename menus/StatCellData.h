#pragma once

namespace Crossword::UI {

// One entry of the statistics list; the kind of entry picks its cell template and size.
struct StatCellData {
    virtual ~StatCellData() = default;
};

}  // namespace Crossword::UI
