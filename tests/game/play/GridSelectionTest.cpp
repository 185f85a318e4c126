#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/game/play/PlayFixture.h"

namespace {

using Crossword::GridManager;
using Crossword::WordDirection;
using D = WordDirection;
using State = GridManager::ClueClickState;

// 3 x 4: clue 0 has a top word only (Right 1-2); clue 5 stands in the last column and has a bottom
// word only (Down 8-11).
constexpr const char* kEdges = R"({"cols":3,"rows":4,"cells":[
{"v":".","cl":["Tek"]},{"v":"A","ar":["r"]},{"v":"B"},
{"v":"C"},{"v":"D"},{"v":".","cl":["Yok","Aşağı"]},
{"v":"E"},{"v":"F"},{"v":"G","ar":["d"]},
{"v":"H"},{"v":"I"},{"v":"J"}]})";

void Solve(PlayFixture& f, std::initializer_list<int> cells) {
    for (int c : cells) f.Cell(c).SetUserValue(f.Cell(c).correctValue);
}

TEST(GridSelectionTest, TheFirstWordIsTheFirstOpenCellsBestDirection) {
    PlayFixture f;
    ASSERT_TRUE(f.Load(SmallPuzzle()));
    EXPECT_EQ(f.grid->selectedCellIndex, 1);
    EXPECT_EQ(f.grid->selectedDirection, D::Down);  // cell 1 is in no Right word
    EXPECT_EQ(f.grid->selectedWordCells, (std::vector<int>{1, 5, 9, 13}));
    EXPECT_TRUE(f.Cell(1).blankTile->isSelected);
    EXPECT_TRUE(f.Cell(1).blankTile->cursorObj->ActiveSelf());
    EXPECT_TRUE(f.Cell(5).blankTile->isHighlighted);
    EXPECT_TRUE(f.Cell(5).blankTile->highlightObj->ActiveSelf());
    EXPECT_FALSE(f.Cell(5).blankTile->cursorObj);  // never shown, so never made
    EXPECT_FALSE(f.Cell(4).blankTile->isHighlighted);
}

TEST(GridSelectionTest, ATapSelectsTheCellAndReportsIt) {
    PlayFixture f;
    ASSERT_TRUE(f.Load(SmallPuzzle()));
    EventLog events(*f.grid);
    std::vector<Engine::Vec3> positions;
    Engine::ScopedSubscription s = f.grid->OnClickedTilePosition.Add([&](Engine::Vec3 p) { positions.push_back(p); });
    f.grid->wordJustCompleted = true;
    f.Cell(6).blankTile->Click();  // the third cell of Right 4-7, the first of Down 6-14
    EXPECT_EQ(f.grid->selectedCellIndex, 6);
    EXPECT_EQ(f.grid->selectedDirection, D::Down);
    EXPECT_FALSE(f.grid->wordJustCompleted);
    EXPECT_EQ(events.events, (std::vector<std::string>{"tap fx", "selected 6"}));
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_FLOAT_EQ(positions[0].x, 2.25f);
    EXPECT_FLOAT_EQ(positions[0].y, 2.25f);
    // The old word loses its highlight, the old cell its cursor.
    EXPECT_FALSE(f.Cell(1).blankTile->isSelected);
    EXPECT_FALSE(f.Cell(5).blankTile->isHighlighted);
    EXPECT_TRUE(f.Cell(10).blankTile->isHighlighted);

    // Again: the crossing word. On a cell without one the direction stays, the events come again.
    f.Cell(6).blankTile->Click();
    EXPECT_EQ(f.grid->selectedDirection, D::Right);
    EXPECT_EQ(f.grid->selectedWordCells, (std::vector<int>{4, 5, 6, 7}));
    EXPECT_FALSE(f.Cell(10).blankTile->isHighlighted);
    f.Cell(1).blankTile->Click();
    events.events.clear();
    f.Cell(1).blankTile->Click();
    EXPECT_EQ(f.grid->selectedDirection, D::Down);
    EXPECT_EQ(events.events, (std::vector<std::string>{"tap fx", "selected 1"}));
}

TEST(GridSelectionTest, ACorrectCellCannotBeSelectedButTheTapLiftsTheLock) {
    PlayFixture f;
    ASSERT_TRUE(f.Load(SmallPuzzle()));
    Solve(f, {7});
    f.grid->userCanEditGrid = false;
    EXPECT_FALSE(f.grid->ClickTile(7, true, true, true));
    EXPECT_TRUE(f.grid->userCanEditGrid);
    EXPECT_EQ(f.grid->selectedCellIndex, 1);
    EXPECT_FALSE(f.grid->ClickTile(0, true, true, true));  // a clue cell
    f.grid->correctLettersStatic = false;
    EXPECT_TRUE(f.grid->ClickTile(7, true, true, true));
    // Outside the grid: the grid's range error, which the engine's barrier logs.
    EXPECT_THROW(f.grid->ClickTile(16, true, true, true), std::out_of_range);
    EXPECT_THROW(f.grid->SelectTopClueWord(-1, true, true, false), std::out_of_range);
}

TEST(GridSelectionTest, DeselectingLeavesNothingSelected) {
    PlayFixture f;
    ASSERT_TRUE(f.Load(SmallPuzzle()));
    EventLog events(*f.grid);
    f.grid->DeselectGrid(true);
    EXPECT_EQ(events.events, (std::vector<std::string>{"selected 1"}));
    EXPECT_EQ(f.grid->selectedCellIndex, -1);
    EXPECT_TRUE(f.grid->selectedWordCells.empty());
    EXPECT_FALSE(f.Cell(1).blankTile->isSelected);
    EXPECT_FALSE(f.Cell(5).blankTile->isHighlighted);
    EXPECT_TRUE(f.grid->GetSelectedWord().empty());
    EXPECT_EQ(f.grid->GetClue(), "");
    f.grid->HandleKeyInput("A");
    EXPECT_EQ(f.grid->GetUserValues(), "................");
    f.grid->DeselectGrid(true);
    EXPECT_EQ(events.events.size(), 1u);
}

TEST(GridSelectionTest, TheClueOfAWordGoesByPosition) {
    PlayFixture f;
    ASSERT_TRUE(f.Load(SmallPuzzle()));
    struct Case {
        int cell;
        WordDirection direction;
        int clueIndex;
        bool isTop;
        const char* text;
    };
    const Case cases[] = {
        {1, D::Down, 0, true, "Üst 0"},  // a Down word of the top row: the cell on its left
        {13, D::Down, 0, true, "Üst 0"},   {3, D::Down, 2, true, "Üst 2"},
        {10, D::Down, 2, false, "Alt 2"},  // the cell above
        {5, D::Right, 0, false, "Alt 0"},  // a Right word of the left column: the cell above
        {10, D::Right, 8, true, "Üst 8"},  // the cell on its left
        {15, D::Right, 8, false, "Alt 8"}, {0, D::Right, 0, true, "Üst 0"},  // a clue cell is its own clue
        {1, D::Right, -1, false, ""},                                        // no Right word starts at or before it
        {4, D::Down, -1, false, ""},
    };
    for (const Case& c : cases) {
        const GridManager::ClueRef r = f.grid->FindClueOfWord(c.cell, c.direction);
        EXPECT_EQ(r.clueIndex, c.clueIndex) << c.cell;
        EXPECT_EQ(r.isTopClue, c.isTop) << c.cell;
        EXPECT_EQ(f.grid->GetClueText(c.cell, c.direction), c.text) << c.cell;
    }
    EXPECT_EQ(f.grid->GetClueText(-1, D::Right), "");
    EXPECT_EQ(f.grid->GetClue(), "Üst 0");

    PlayFixture edges;
    ASSERT_TRUE(edges.Load(kEdges));
    EXPECT_EQ(edges.grid->GetClueText(2, D::Right), "Tek");
    // The word in the top-left corner has no cell before it.
    PlayFixture corner;
    ASSERT_TRUE(corner.Load(R"({"cols":2,"rows":2,"cells":[{"v":"A"},{"v":"B"},{"v":"C"},{"v":"D"}]})"));
    EXPECT_EQ(corner.grid->FindClueOfWord(1, D::Right).clueIndex, -1);
    EXPECT_EQ(corner.grid->FindClueOfWord(2, D::Down).clueIndex, -1);
    EXPECT_EQ(corner.grid->GetClueText(1, D::Right), "");
}

TEST(GridSelectionTest, ClueStatesFollowTheOpenWords) {
    PlayFixture f;
    ASSERT_TRUE(f.Load(SmallPuzzle()));
    EXPECT_EQ(f.grid->GetClueClickState(0), State::TwoWordsBoth);
    EXPECT_EQ(f.grid->GetClueClickState(1), State::NotAClueTile);
    EXPECT_EQ(f.grid->GetClueClickState(99), State::NotAClueTile);
    Solve(f, {1, 5, 9, 13});
    EXPECT_EQ(f.grid->GetClueClickState(0), State::TwoWordsBottom);
    Solve(f, {4, 6, 7});
    EXPECT_EQ(f.grid->GetClueClickState(0), State::NoWordToClick);
    Solve(f, {3, 11, 15});
    EXPECT_EQ(f.grid->GetClueClickState(2), State::TwoWordsBottom);
    f.Cell(3).SetUserValue("");
    Solve(f, {10, 14});
    EXPECT_EQ(f.grid->GetClueClickState(2), State::TwoWordsTop);

    PlayFixture edges;
    ASSERT_TRUE(edges.Load(kEdges));
    EXPECT_EQ(edges.grid->GetClueClickState(0), State::OneWordTop);
    EXPECT_EQ(edges.grid->GetClueClickState(5), State::OneWordBottom);
    EXPECT_TRUE(edges.grid->ClueHasArrow(0, "r"));
    EXPECT_FALSE(edges.grid->ClueHasArrow(0, "d"));
    EXPECT_FALSE(edges.grid->ClueHasArrow(5, "r"));  // the last column has no right neighbour
    EXPECT_FALSE(edges.grid->ClueHasArrow(0, "x"));
    Solve(edges, {8, 11});
    EXPECT_EQ(edges.grid->GetClueClickState(5), State::NoWordToClick);
}

TEST(GridSelectionTest, ClueTapsSelectTheFirstOpenCellOfTheirWord) {
    struct Case {
        int clue;
        bool top;
        int cell;
        WordDirection direction;
    };
    const Case cases[] = {
        {0, true, 1, D::Down},  {0, false, 4, D::Right}, {2, true, 3, D::Down},
        {2, false, 6, D::Down}, {8, true, 9, D::Right},  {8, false, 12, D::Right},
    };
    for (const Case& c : cases) {
        {
            PlayFixture f;
            ASSERT_TRUE(f.Load(SmallPuzzle(), "0", false));
            EventLog events(*f.grid);
            const bool selected = c.top ? f.grid->SelectTopClueWord(c.clue, true, true, false)
                                        : f.grid->SelectBottomClueWord(c.clue, true, true, false);
            EXPECT_TRUE(selected);
            EXPECT_EQ(f.grid->selectedCellIndex, c.cell) << c.clue << c.top;
            EXPECT_EQ(f.grid->selectedDirection, c.direction) << c.clue << c.top;
            // The grid's own call is no tap: no tap effect.
            EXPECT_EQ(events.events, (std::vector<std::string>{"selected " + std::to_string(c.cell)}));
        }
        // The player's tap on the tile selects the same, with the tap effect.
        PlayFixture tapped;
        ASSERT_TRUE(tapped.Load(SmallPuzzle(), "0", false));
        EventLog tapEvents(*tapped.grid);
        Crossword::ClueTile& tile = *tapped.Cell(c.clue).clueTile;
        c.top ? tile.OnClickTop() : tile.OnClickBottom();
        EXPECT_EQ(tapped.grid->selectedCellIndex, c.cell) << c.clue << c.top;
        EXPECT_EQ(tapEvents.events, (std::vector<std::string>{"tap fx", "selected " + std::to_string(c.cell)}));
    }
    PlayFixture f;
    ASSERT_TRUE(f.Load(SmallPuzzle()));
    Solve(f, {4});
    EXPECT_TRUE(f.grid->SelectBottomClueWord(0, true, true, false));
    EXPECT_EQ(f.grid->selectedCellIndex, 5);  // never a solved cell
    // A solved top word hands a first tap to the bottom word.
    Solve(f, {1, 5, 9, 13});
    EXPECT_FALSE(f.grid->SelectTopClueWord(0, true, true, false));
    EXPECT_EQ(f.grid->selectedCellIndex, 6);
    EXPECT_EQ(f.grid->selectedDirection, D::Right);
    // A clue tap does not lift the input lock.
    f.grid->userCanEditGrid = false;
    f.grid->SelectBottomClueWord(2, true, true, false);
    EXPECT_FALSE(f.grid->userCanEditGrid);
}

TEST(GridSelectionTest, ClueTapsOnOtherCellsAreWarnings) {
    PlayFixture f;
    ASSERT_TRUE(f.Load(SmallPuzzle()));
    Engine::Log::Capture log;
    EXPECT_FALSE(f.grid->SelectTopClueWord(1, true, true, false));
    EXPECT_FALSE(f.grid->SelectBottomClueWord(1, true, true, false));
    EXPECT_EQ(log.Count("Cell at index 1 is not a valid clue tile."), 2u);
    EXPECT_EQ(f.grid->selectedCellIndex, 1);

    // A clue in the last column: its top half selects nothing, even with its bottom word open.
    PlayFixture edges;
    ASSERT_TRUE(edges.Load(kEdges));
    const int before = edges.grid->selectedCellIndex;
    EXPECT_FALSE(edges.grid->SelectTopClueWord(5, true, true, false));
    EXPECT_EQ(edges.grid->selectedCellIndex, before);
    EXPECT_TRUE(edges.grid->SelectBottomClueWord(5, true, true, false));
    EXPECT_EQ(edges.grid->selectedCellIndex, 8);
}

TEST(GridSelectionTest, RepeatedTapsOnAClueTileAlternateItsWords) {
    PlayFixture f;
    ASSERT_TRUE(f.Load(SmallPuzzle()));
    Crossword::ClueTile& tile = *f.Cell(0).clueTile;
    tile.OnClickTop();
    EXPECT_EQ(f.grid->selectedCellIndex, 1);
    f.harness.Seconds(4.0);
    tile.OnClickTop();
    EXPECT_EQ(f.grid->selectedCellIndex, 4);
    f.harness.Seconds(4.0);
    tile.OnClickTop();
    EXPECT_EQ(f.grid->selectedCellIndex, 1);
    tile.OnClickBottom();  // right after a top tap, the bottom half still asks for its own word
    EXPECT_EQ(f.grid->selectedCellIndex, 4);
    f.harness.Seconds(5.1);  // quiet: a first tap again
    EXPECT_TRUE(tile.isFirstTap);
    tile.OnClickBottom();
    EXPECT_EQ(f.grid->selectedCellIndex, 4);
    tile.OnClickBottom();
    EXPECT_EQ(f.grid->selectedCellIndex, 1);
}

TEST(GridNavigationTest, NextWordAfterASolvedWord) {
    PlayFixture f;
    ASSERT_TRUE(f.Load(SmallPuzzle()));
    // A top word with both words of its clue open: the bottom word of the same clue.
    f.grid->BetterSelectNextWord();
    EXPECT_EQ(f.grid->selectedCellIndex, 4);
    EXPECT_EQ(f.grid->selectedDirection, D::Right);
    // A bottom word: the next clue cell with an open word, its top word first.
    f.grid->BetterSelectNextWord();
    EXPECT_EQ(f.grid->selectedCellIndex, 3);
    EXPECT_EQ(f.grid->selectedDirection, D::Down);

    // A solved top word whose bottom word is open moves on to the following clue cells first.
    f.grid->ClickTile(1, false, false, false);
    f.grid->selectedDirection = D::Down;
    Solve(f, {1, 5, 9, 13});
    f.grid->BetterSelectNextWord();
    EXPECT_EQ(f.grid->selectedCellIndex, 3);
}

TEST(GridNavigationTest, TheNextClueCellWrapsAroundToTheStart) {
    PlayFixture f;
    ASSERT_TRUE(f.Load(SmallPuzzle()));
    Solve(f, {1, 3, 4, 5, 6, 7, 9, 10, 11, 13, 14, 15});  // only cell 12 (bottom word of clue 8) is open
    EXPECT_TRUE(f.grid->SelectNextClueCell(8));
    EXPECT_EQ(f.grid->selectedCellIndex, 12);
    f.grid->ClickTile(12, false, false, false);
    Solve(f, {12});
    Engine::Log::Capture log;
    EXPECT_FALSE(f.grid->SelectNextClueCell(8));
    EXPECT_FALSE(f.grid->SelectPreviousClueCell(8));
    f.grid->BetterSelectNextWord();
    EXPECT_TRUE(log.Contains("Couldn't select next clue cell"));
    EXPECT_EQ(f.grid->selectedCellIndex, 12);
}

TEST(GridNavigationTest, PreviousWordIsTheMirrorImage) {
    PlayFixture f;
    ASSERT_TRUE(f.Load(SmallPuzzle()));
    f.grid->SelectBottomClueWord(8, true, true, false);  // Right 12-15, the bottom of clue 8
    f.grid->BetterSelectPreviousWord();                  // both words of clue 8 open: its top word
    EXPECT_EQ(f.grid->selectedCellIndex, 9);
    f.grid->BetterSelectPreviousWord();  // back to clue 2, its bottom word first
    EXPECT_EQ(f.grid->selectedCellIndex, 6);
    EXPECT_EQ(f.grid->selectedDirection, D::Down);
    EXPECT_TRUE(f.grid->SelectPreviousClueCell(2));
    EXPECT_EQ(f.grid->selectedCellIndex, 4);  // clue 0, bottom first
}

TEST(GridNavigationTest, NextAndPreviousWordInWordOrder) {
    PlayFixture f;
    ASSERT_TRUE(f.Load(SmallPuzzle()));
    f.grid->SelectNextWord();  // Down 1 -> Down 3
    EXPECT_EQ(f.grid->selectedCellIndex, 3);
    EXPECT_EQ(f.grid->selectedDirection, D::Down);
    f.grid->SelectNextWord();
    EXPECT_EQ(f.grid->selectedCellIndex, 6);
    f.grid->SelectNextWord();  // no Down word after 6: the first Right word
    EXPECT_EQ(f.grid->selectedCellIndex, 4);
    EXPECT_EQ(f.grid->selectedDirection, D::Right);
    EXPECT_EQ(f.grid->selectedWordCells, (std::vector<int>{4, 5, 6, 7}));
    f.grid->SelectPreviousWord();  // no Right word before 4: the last Down word
    EXPECT_EQ(f.grid->selectedCellIndex, 6);
    EXPECT_EQ(f.grid->selectedDirection, D::Down);

    Solve(f, {1, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15});
    Engine::Log::Capture log;
    f.grid->SelectNextWord();
    EXPECT_TRUE(log.Contains("No suitable word found."));
    EXPECT_EQ(f.grid->selectedCellIndex, 6);
}

TEST(GridNavigationTest, AWordByItsClueCell) {
    PlayFixture f;
    ASSERT_TRUE(f.Load(SmallPuzzle()));
    EXPECT_TRUE(f.grid->SelectWordByClueIndexAndDirection(0, D::Right));
    EXPECT_EQ(f.grid->selectedCellIndex, 4);
    EXPECT_TRUE(f.grid->SelectWordByClueIndexAndDirection(2, D::Down));
    EXPECT_EQ(f.grid->selectedCellIndex, 3);
    EXPECT_FALSE(f.grid->SelectWordByClueIndexAndDirection(1, D::Right));
}

TEST(GridNavigationTest, QueriesOfTheCells) {
    PlayFixture f;
    ASSERT_TRUE(f.Load(SmallPuzzle()));
    Solve(f, {1});
    f.Cell(5).SetUserValue("X");
    const auto indexes = [](const std::vector<Crossword::GridCell*>& cells) {
        std::vector<int> out;
        for (const auto* c : cells) out.push_back(c->index);
        return out;
    };
    EXPECT_EQ(indexes(f.grid->GetEmptyCells()), (std::vector<int>{3, 4, 6, 7, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(indexes(f.grid->GetWrongCells()), (std::vector<int>{5}));
    EXPECT_EQ(indexes(f.grid->GetSelectedWord()), (std::vector<int>{1, 5, 9, 13}));
    EXPECT_EQ(f.grid->GetSelectedWordIndexes(), (std::vector<int>{1, 5, 9, 13}));
    EXPECT_TRUE(f.grid->IsBlankCell(1));
    EXPECT_FALSE(f.grid->IsBlankCell(0));
    EXPECT_TRUE(f.grid->IsCellUnfinished(5));
    EXPECT_FALSE(f.grid->IsCellUnfinished(1));
}

}  // namespace
