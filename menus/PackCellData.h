#pragma once

namespace Crossword::UI {

// One entry of the pack list; the kinds derive from it.
class PackCellData {
public:
    virtual ~PackCellData() = default;
};

}  // namespace Crossword::UI
