#pragma once

namespace UI {

class ListView;
class ListCellView;

// What a virtualising list asks of its owner. The delegate must outlive its list's use of it, or be a
// component (then a destroyed delegate reads as none).
class ListViewDelegate {
public:
    virtual ~ListViewDelegate() = default;
    virtual int GetNumberOfCells(ListView& view) = 0;
    // The cell's size along the list, in canvas units.
    virtual float GetCellViewSize(ListView& view, int dataIndex) = 0;
    // A view for the cell, from `view.GetCellView(template)`, filled with the cell's data.
    virtual ListCellView* GetCellView(ListView& view, int dataIndex, int cellIndex) = 0;
};

}  // namespace UI
