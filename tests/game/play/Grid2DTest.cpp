/*
 * Checks the index arithmetic of the grid template on a board of three rows and five columns.
 * Cells are numbered row by row, so index = row x columns + column, and a step that leaves the
 * board gives -1. The walking methods repeat such steps from a start cell until the edge or until
 * a predicate rejects the next index. Plain index access outside the board throws instead.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/play/Grid2D.h"
#include "platform/log/Log.h"

namespace {

using Crossword::Grid2D;
using Crossword::WordDirection;
using D = WordDirection;

struct NeighbourCase {
    int index;
    WordDirection direction;
    int expected;
};

TEST(Grid2DTest, NeighboursDoNotWrap) {
    // The rows are 0 to 4, 5 to 9 and 10 to 14. Cell 7 lies in the middle and has all eight
    // neighbours; from 4 to the right, adding 1 would give 5, the start of the next row, so the
    // column has to be checked too.
    const Grid2D<int> grid(3, 5);
    const NeighbourCase cases[] = {
        {7, D::UpLeft, 1}, {7, D::Up, 2},        {7, D::UpRight, 3}, {7, D::Right, 8},       {7, D::DownRight, 13},
        {7, D::Down, 12},  {7, D::DownLeft, 11}, {7, D::Left, 6},    {4, D::Right, -1},      {5, D::Left, -1},
        {6, D::UpLeft, 0}, {12, D::Down, -1},    {0, D::Up, -1},     {14, D::DownRight, -1}, {10, D::DownLeft, -1},
    };
    for (const NeighbourCase& c : cases)
        EXPECT_EQ(grid.GetNeighbour(c.index, c.direction), c.expected)
            << "index " << c.index << " direction " << static_cast<int>(c.direction);
}

TEST(Grid2DTest, ADirectionOutsideTheEightIsLoggedAndTakesNoCell) {
    Engine::Log::Capture log;
    const Grid2D<int> grid(3, 5);
    EXPECT_EQ(grid.GetNeighbour(7, static_cast<WordDirection>(8)), -1);
    EXPECT_TRUE(log.Contains("Direction 8 is not one of the eight."));
    // Walking in it ends at the start instead of running for ever.
    const auto all = [](int) { return true; };
    // The start passes the predicate and is collected before the first step; that step gives -1
    // and ends the walk.
    EXPECT_EQ(grid.GetCellsInDirection(7, static_cast<WordDirection>(-1), all), (std::vector<int>{7}));
    EXPECT_EQ(grid.GetLastCellInDirection(7, static_cast<WordDirection>(9), all), 7);
}

TEST(Grid2DTest, RowsAndColumnsAndTheRangeError) {
    Grid2D<int> grid(3, 5);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Cols(), 5);
    EXPECT_EQ(grid.CellCount(), 15);
    EXPECT_EQ(grid.GetRowCol(7), (std::pair<int, int>{1, 2}));
    EXPECT_EQ(grid.GetRowCol(14), (std::pair<int, int>{2, 4}));
    for (int bad : {15, -1}) {
        // Caught by hand because the message is checked as well as the type.
        try {
            static_cast<void>(grid.GetRowCol(bad));
            FAIL() << bad;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "Index is out of range of the grid.");
        }
        EXPECT_THROW(static_cast<void>(grid.GetCell(bad)), std::out_of_range);
        EXPECT_THROW(grid.SetCell(bad, 1), std::out_of_range);
    }
    EXPECT_EQ(grid.GetCell(3), 0);  // never set: the empty value
    grid.SetCell(3, 42);
    EXPECT_EQ(grid.GetCell(3), 42);
    // Both give references into the same storage, not copies.
    EXPECT_EQ(&grid.GetCells()[3], &grid.GetCell(3));
}

TEST(Grid2DTest, OppositeDirectionsPairUp) {
    EXPECT_EQ(Grid2D<int>::GetOppositeDirection(D::UpLeft), D::DownRight);
    EXPECT_EQ(Grid2D<int>::GetOppositeDirection(D::Up), D::Down);
    EXPECT_EQ(Grid2D<int>::GetOppositeDirection(D::UpRight), D::DownLeft);
    EXPECT_EQ(Grid2D<int>::GetOppositeDirection(D::Right), D::Left);
    EXPECT_EQ(Grid2D<int>::GetOppositeDirection(D::Left), D::Right);
}

TEST(Grid2DTest, RunsOfCells) {
    const Grid2D<int> grid(3, 5);
    // The predicate receives cell indexes, not cell values, and rejects both 3 and 12.
    const auto notTwelve = [](int i) { return i != 3 && i != 12; };
    EXPECT_EQ(grid.GetCellsInDirection(5, D::Right, notTwelve), (std::vector<int>{5, 6, 7, 8, 9}));
    EXPECT_EQ(grid.GetCellsInDirection(2, D::Down, notTwelve), (std::vector<int>{2, 7}));
    // This walk tests its start too, so a rejected start gives an empty list.
    EXPECT_TRUE(grid.GetCellsInDirection(3, D::Down, notTwelve).empty());
    EXPECT_EQ(grid.GetLastCellInDirection(5, D::Right, notTwelve), 9);  // the edge
    EXPECT_EQ(grid.GetLastCellInDirection(2, D::Down, notTwelve), 7);   // before the failing cell
    EXPECT_EQ(grid.GetLastCellInDirection(4, D::Left, notTwelve), 4);   // its neighbour fails
    // Here the start is not tested: the walk goes from 3 to 8 to 13 and stops at the bottom edge.
    EXPECT_EQ(grid.GetLastCellInDirection(3, D::Down, notTwelve), 13);  // walks on from a failing start

    const Grid2D<int> one(1, 1);
    // The direction values 0 to 7 are the eight directions, so the loop covers them all.
    for (int d = 0; d < 8; ++d) EXPECT_EQ(one.GetNeighbour(0, static_cast<WordDirection>(d)), -1);
    EXPECT_EQ(one.GetCellsInDirection(0, D::Right, [](int) { return true; }), (std::vector<int>{0}));
}

}  // namespace
