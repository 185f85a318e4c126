#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/play/WordDirection.h"
#include "platform/log/Log.h"

namespace Crossword {

// A rectangular grid of values in row-major order: row 0 is the top row, column 0 the left column, and
// the cell of row r and column c has the index r * cols + c. It owns its array, not what the values
// point to. A new grid holds value-initialised (empty) cells.
template <typename T>
class Grid2D {
public:
    // Predicate on a cell index.
    using IndexCondition = std::function<bool(int)>;

    static constexpr const char* RangeError = "Index is out of range of the grid.";

    // Rows first. A size below zero counts as zero.
    Grid2D(int rows, int cols)
        : cells_(static_cast<std::size_t>(Clamp(rows)) * static_cast<std::size_t>(Clamp(cols))),
          cols_(Clamp(cols)),
          rows_(Clamp(rows)) {}
    virtual ~Grid2D() = default;

    // The array itself, not a copy.
    std::vector<T>& GetCells() { return cells_; }
    const std::vector<T>& GetCells() const { return cells_; }

    // Throws std::out_of_range with RangeError outside the grid.
    const T& GetCell(int index) const {
        CheckIndex(index);
        return cells_[static_cast<std::size_t>(index)];
    }
    void SetCell(int index, T value) {
        CheckIndex(index);
        cells_[static_cast<std::size_t>(index)] = std::move(value);
    }

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    int CellCount() const { return static_cast<int>(cells_.size()); }
    bool Contains(int index) const { return index >= 0 && index < CellCount(); }

    // (row, column); throws std::out_of_range with RangeError outside the grid.
    std::pair<int, int> GetRowCol(int index) const {
        CheckIndex(index);
        return {index / cols_, index % cols_};
    }

    // The neighbour one step away, or -1 past an edge (no wrap-around). A direction outside the eight
    // is logged and gives -1: taking no step would make every walk below run for ever.
    int GetNeighbour(int index, WordDirection direction) const {
        // (row step, column step) by direction value, UpLeft first.
        static constexpr int kSteps[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}};
        const int d = static_cast<int>(direction);
        if (d < 0 || d > 7) {
            Engine::Log::Warning("Direction " + std::to_string(d) + " is not one of the eight.");
            return -1;
        }
        if (cols_ <= 0) return -1;
        const int row = index / cols_ + kSteps[d][0];
        const int col = index % cols_ + kSteps[d][1];
        if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return -1;
        return row * cols_ + col;
    }

    static WordDirection GetOppositeDirection(WordDirection direction) {
        return static_cast<WordDirection>((static_cast<int>(direction) + 4) % 8);
    }

    // The run of cells from the start while the condition holds, start first; empty when the start
    // fails it. The caller owns the list.
    std::vector<int> GetCellsInDirection(int startIndex, WordDirection direction,
                                         const IndexCondition& condition) const {
        std::vector<int> run;
        if (!condition(startIndex)) return run;
        run.push_back(startIndex);
        for (int next = GetNeighbour(startIndex, direction); next != -1 && condition(next);
             next = GetNeighbour(next, direction)) {
            run.push_back(next);
        }
        return run;
    }

    // The far end of that run, or -1 when the start fails the condition and no cell after it holds.
    int GetLastCellInDirection(int startIndex, WordDirection direction, const IndexCondition& condition) const {
        int last = condition(startIndex) ? startIndex : -1;
        for (int next = GetNeighbour(startIndex, direction); next != -1 && condition(next);
             next = GetNeighbour(next, direction)) {
            last = next;
        }
        return last;
    }

private:
    static int Clamp(int n) { return n < 0 ? 0 : n; }
    void CheckIndex(int index) const {
        if (!Contains(index)) throw std::out_of_range(RangeError);
    }

    std::vector<T> cells_;
    int cols_;
    int rows_;
};

}  // namespace Crossword
