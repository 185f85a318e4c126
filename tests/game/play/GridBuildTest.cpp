/*
 * Follows a puzzle from its description text to a playable grid. The text is parsed into puzzle
 * data, the data is built into cells with one tile each, and saved flags then put the right
 * letters back into their cells. Bad input at any of these steps is logged: a bad description
 * gives no grid, while unreadable flags give a grid without letters. Most tests share a 4 x 4
 * puzzle whose solution, read row by row, is .A.BÇĞİŞ.ÖÜIKLMN, where a dot is a clue cell.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/content/CellFlagsCodec.h"
#include "platform/text/Utf8.h"
#include "tests/game/play/PlayFixture.h"

namespace {

using Crossword::CellType;
using Crossword::GridManager;
using PuzzleData = GridManager::PuzzleData;

TEST(PuzzleDescriptionTest, ReadsCellsAsTheyAreDescribed) {
    const auto data = PuzzleData::FromJson(SmallPuzzle());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->cols, 4);
    EXPECT_EQ(data->rows, 4);
    ASSERT_EQ(data->cells.size(), 16u);
    EXPECT_EQ(data->cells[0].v, ".");
    EXPECT_EQ(data->cells[0].cl, (std::vector<std::string>{"Üst 0", "Alt 0"}));
    // A cell described without arrows has no list at all, which is kept apart from an empty list.
    EXPECT_EQ(data->cells[0].ar, std::nullopt);
    EXPECT_EQ(data->cells[5].v, "Ğ");
    EXPECT_EQ(data->cells[5].ar, std::nullopt);
    EXPECT_EQ(data->cells[6].ar, (std::vector<std::string>{"d"}));
}

TEST(PuzzleDescriptionTest, AMalformedDescriptionIsLoggedAndGivesNone) {
    struct Case {
        const char* name;
        const char* text;
        const char* line;
    };
    // The sizes are logged as rows x columns, hence -3 x -2 for -2 columns and -3 rows. That case
    // has six cells and the zero case none, so both match their product and only a check of the
    // sign can refuse them. In the case of two letters, cell 0 holds Ş, two bytes but one
    // character, and is accepted; the error names cell 1.
    const Case cases[] = {
        {"not JSON", R"({"cols":1,"rows":)", "[Json] malformed JSON in puzzle description"},
        {"not an object", R"([1,2])", "Puzzle description is not an object with cols, rows and cells."},
        {"no cells", R"({"cols":1,"rows":1})", "Puzzle description is not an object with cols, rows and cells."},
        {"size as text", R"({"cols":"1","rows":1,"cells":[{}]})",
         "Puzzle description is not an object with cols, rows and cells."},
        {"too few cells", R"({"cols":2,"rows":2,"cells":[{"v":"A"},{"v":"B"},{"v":"."}]})",
         "Puzzle description has 3 cells, not 2 x 2."},
        {"too many cells", R"({"cols":1,"rows":1,"cells":[{"v":"A"},{"v":"B"}]})",
         "Puzzle description has 2 cells, not 1 x 1."},
        {"zero size", R"({"cols":0,"rows":0,"cells":[]})", "Puzzle grid size 0 x 0 is not positive."},
        {"negative size", R"({"cols":-2,"rows":-3,"cells":[{},{},{},{},{},{}]})",
         "Puzzle grid size -3 x -2 is not positive."},
        {"cell not an object", R"({"cols":2,"rows":1,"cells":[{"v":"A"},"B"]})",
         "Puzzle description cell 1 is malformed."},
        {"value not text", R"({"cols":1,"rows":1,"cells":[{"v":7}]})", "Puzzle description cell 0 is malformed."},
        {"two letters in a cell", R"({"cols":2,"rows":1,"cells":[{"v":"Ş"},{"v":"AB"}]})",
         "Puzzle description cell 1 is malformed."},
        {"empty value", R"({"cols":1,"rows":1,"cells":[{"v":""}]})", "Puzzle description cell 0 is malformed."},
        {"arrows not texts", R"({"cols":1,"rows":1,"cells":[{"v":"A","ar":"r"}]})",
         "Puzzle description cell 0 is malformed."},
        {"clue not text", R"({"cols":1,"rows":1,"cells":[{"v":".","cl":[1]}]})",
         "Puzzle description cell 0 is malformed."},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps a line logged by an earlier one from satisfying the
        // check.
        Engine::Log::Capture log;
        EXPECT_EQ(PuzzleData::FromJson(c.text), std::nullopt) << c.name;
        EXPECT_TRUE(log.Contains(c.line)) << c.name;
    }
}

TEST(GridBuildTest, BuildsCellsTilesAndWords) {
    PlayFixture f;
    // A wrong size set beforehand has to give way to the size in the description.
    f.grid->gridRows = 99;
    // Created before loading, since the event to be recorded is raised while the grid is built.
    EventLog events(*f.grid);
    ASSERT_TRUE(f.Load(SmallPuzzle(), "0", false));
    EXPECT_EQ(events.events, (std::vector<std::string>{"generated"}));
    EXPECT_TRUE(f.grid->isGridGenerated);
    EXPECT_EQ(f.grid->gridRows, 4);
    EXPECT_EQ(f.grid->gridCols, 4);
    EXPECT_EQ(f.grid->selectedCellIndex, 0);  // the scene's value until a word is selected

    const auto& clue = f.Cell(0);
    EXPECT_EQ(clue.cellType, CellType::Clue);
    EXPECT_EQ(clue.correctValue, std::nullopt);
    EXPECT_TRUE(clue.clueTile);
    EXPECT_FALSE(clue.blankTile);
    EXPECT_EQ(clue.clueTile->clue1, "Üst 0");
    EXPECT_EQ(clue.clueTile->clue2, "Alt 0");
    EXPECT_EQ(f.Cell(8).clueTile->clue2, "Alt 8");  // a third clue is never shown
    const auto& letter = f.Cell(4);
    EXPECT_EQ(letter.cellType, CellType::Blank);
    EXPECT_EQ(letter.correctValue, "Ç");
    EXPECT_TRUE(letter.blankTile);
    EXPECT_EQ(letter.blankTile->arrows, (std::vector<std::string>{"dr"}));

    // One tile per cell, named by its index, one unit apart; row 0 is the highest.
    for (int i = 0; i < 16; ++i) {
        const Crossword::BaseTile* tile = f.Cell(i).GetTile();
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->cellIndex, i);
        EXPECT_EQ(tile->GetObject().Name(), "Tile " + std::to_string(i));
        EXPECT_EQ(tile->GetObject().Parent(), &f.grid->GetObject());
        // Chessboard: the top-left cell and every second one after it in both directions.
        EXPECT_EQ(f.Cell(i).isCheckerboardOdd, (i % 4) % 2 == (i / 4) % 2) << i;
        // Cell 5 is in column 1 and row 1, both odd, so its flag is set; cell 4 is in column 0 and
        // row 1, so its flag is not. The tile has to agree with its cell.
        EXPECT_EQ(tile->isCheckerboardOdd, f.Cell(i).isCheckerboardOdd) << i;
    }
    // Cell 3 is in column 3 of row 0. Rows count downwards while y grows upwards, so y is 4 - 1 -
    // 0 = 3, and the border adds 0.25 on both axes. Cell 12, in column 0 of the last row, lands at
    // 0.25, 0.25.
    const Engine::Vec3 p = f.Cell(3).GetTile()->GetObject().Transform().WorldPosition();
    EXPECT_FLOAT_EQ(p.x, 3.25f);
    EXPECT_FLOAT_EQ(p.y, 3.25f);
    const Engine::Vec3 q = f.Cell(12).GetTile()->GetObject().Transform().WorldPosition();
    EXPECT_FLOAT_EQ(q.x, 0.25f);
    EXPECT_FLOAT_EQ(q.y, 0.25f);

    // A word needs at least two letters in a row. Cells 1 and 3 have no letter beside them and
    // start nothing to the right; 9 starts a word because 8 is a clue cell.
    EXPECT_EQ(f.grid->grid->rightWordStarts, (std::vector<int>{4, 9, 12}));
    // Column 0 has no entry: its letters 4 and 12 each stand alone, with the clue cell 8 between
    // them.
    EXPECT_EQ(f.grid->grid->downWordStarts, (std::vector<int>{1, 3, 6}));
}

TEST(GridBuildTest, ArrowsShowOnlyThoseInUse) {
    PlayFixture f;
    ASSERT_TRUE(f.Load(R"({"cols":3,"rows":1,"cells":[{"v":"A","ar":["r","d","x"]},{"v":"B","ar":[]},{"v":"C"}]})", "0",
                       false));
    f.harness.Frame();  // destroyed at the end of the frame
    const auto& two = *f.Cell(0).blankTile;
    EXPECT_TRUE(two.arrowHolder->ActiveSelf());
    EXPECT_TRUE(two.arrowRight && two.arrowRight->ActiveSelf());
    EXPECT_TRUE(two.arrowDown && two.arrowDown->ActiveSelf());
    EXPECT_FALSE(two.arrowRightDown);
    EXPECT_FALSE(two.arrowDownRight);
    // The holder's count is right only after the frame above has removed the unused arrows. The
    // unknown arrow code x adds no child.
    EXPECT_EQ(two.arrowHolder->ChildCount(), 2u);
    // An empty list and no list make no arrow objects at all.
    for (const int cell : {1, 2}) {
        const auto& none = *f.Cell(cell).blankTile;
        EXPECT_FALSE(none.arrowHolder) << cell;
        EXPECT_FALSE(none.arrowRight || none.arrowDown || none.arrowRightDown || none.arrowDownRight) << cell;
    }
}

TEST(GridBuildTest, AMalformedDescriptionBuildsNoGrid) {
    PlayFixture f;
    EventLog events(*f.grid);
    Engine::Log::Capture log;
    EXPECT_FALSE(f.grid->GenerateGrid());
    EXPECT_TRUE(log.Contains("No puzzle description to build a grid from."));
    // Assigning the data directly goes round FromJson, so GenerateGrid has to check the sizes and
    // the cell count itself.
    f.grid->puzzleData = PuzzleData{2, 2, {{}, {}, {}}};
    EXPECT_FALSE(f.grid->GenerateGrid());
    EXPECT_TRUE(log.Contains("Puzzle description has 3 cells, not 2 x 2."));
    f.grid->puzzleData = PuzzleData{-1, 2, {}};
    EXPECT_FALSE(f.grid->GenerateGrid());
    EXPECT_FALSE(f.grid->isGridGenerated);
    EXPECT_FALSE(f.grid->grid);
    EXPECT_TRUE(events.events.empty());
    // Refused data must not leave some of the tiles behind under the grid object.
    EXPECT_EQ(f.grid->GetObject().ChildCount(), 0u);
    // Nothing else runs on a grid that is not there.
    f.grid->LoadState();
    f.grid->BetterSelectNextWord();
    f.grid->HandleKeyInput("A");
    EXPECT_FALSE(f.grid->CheckIfPuzzleCompleted());
    EXPECT_EQ(f.grid->GetUserValues(), "");
}

TEST(GridBuildTest, AMissingTileTemplateLeavesCellsWithoutTiles) {
    PlayFixture f;
    // The last template is the one for clue cells. Without it loading still succeeds and the
    // letter cells get their tiles, but the clue cells have none.
    f.grid->tileTypes.pop_back();
    Engine::Log::Capture log;
    ASSERT_TRUE(f.Load(SmallPuzzle()));
    EXPECT_TRUE(log.Contains("No tile template for cell kind 3."));
    EXPECT_EQ(f.Cell(0).GetTile(), nullptr);
    // Selecting from a clue goes through its tile, so it fails here with a log line instead of
    // following a null pointer.
    EXPECT_FALSE(f.grid->SelectTopClueWord(0, true, true, false));
    EXPECT_TRUE(log.Contains("No tile associated with clue cell at index 0."));
    f.Type("A");  // letters still work
    EXPECT_EQ(f.Letter(1), "A");
}

TEST(GridStateTest, RestoresTheSavedFlags) {
    struct Case {
        const char* name;
        std::string flags;
        std::string userValues;  // after restoring
    };
    // Letter cells in index order: 1 3 4 5 6 7 9 10 11 12 13 14 15 (flag k is the k-th of them).
    std::vector<bool> some(64, false);
    some[0] = some[2] = some[12] = true;  // cells 1, 4 and 15
    // Flags count letter cells only, so flag 2 belongs to cell 4 and brings back Ç, not the letter
    // of cell 2, which is a clue. The last case yields far more flags than the 13 letter cells;
    // those left over have no cell and change nothing.
    const Case cases[] = {
        {"solved", "!", ".A.BÇĞİŞ.ÖÜIKLMN"},
        {"new", "0", "................"},
        {"some", Crossword::CellFlagsCodec::Encode(some), ".A..Ç..........N"},
        {"128 flags", "1fff,ffff", ".A.BÇĞİŞ.ÖÜIKLMN"},
    };
    for (const Case& c : cases) {
        PlayFixture f;
        EventLog events(*f.grid);
        ASSERT_TRUE(f.Load(SmallPuzzle(), c.flags, false)) << c.name;
        EXPECT_EQ(f.grid->GetUserValues(), c.userValues) << c.name;
        EXPECT_EQ(events.events, (std::vector<std::string>{"generated"})) << c.name;  // restoring raises nothing
    }
}

TEST(GridStateTest, RestoredCellsShowTheirLetters) {
    PlayFixture f;
    ASSERT_TRUE(f.Load(SmallPuzzle(), "!", false));
    const auto& tile = *f.Cell(5).blankTile;
    EXPECT_EQ(tile.letterValueText->Text(), "Ğ");
    // A restored letter is marked as set by the user and as correct, just as if it had been typed,
    // and the tile's styles follow from that.
    EXPECT_TRUE(tile.isSetByUser);
    EXPECT_TRUE(tile.isCorrect);
    EXPECT_EQ(tile.colorLinkBg->ActiveStyleKey(), "grid_cell_blank_back_correct");
    EXPECT_EQ(tile.colorLinkText->ActiveStyleKey(), "grid_cell_blank_text_correct");
}

TEST(GridStateTest, FlagsThatDoNotReadRestoreNothing) {
    // Flags are taken whole or not at all: a single bad part, as in 1,,2, restores no letter.
    // Loading still returns true and the grid can be played.
    for (const char* flags : {"", "xyz", "1,,2", "10000000000000000"}) {
        PlayFixture f;
        Engine::Log::Capture log;
        ASSERT_TRUE(f.Load(SmallPuzzle(), flags, false));
        EXPECT_TRUE(log.Contains("Saved cell flags cannot be read; no letters restored.")) << flags;
        EXPECT_EQ(f.grid->GetUserValues(), "................") << flags;
    }
}

TEST(GridStateTest, ValueStringsHaveOneCodePointPerCell) {
    PlayFixture f;
    ASSERT_TRUE(f.Load(SmallPuzzle()));
    EXPECT_EQ(f.grid->GetCorrectValues(), ".A.BÇĞİŞ.ÖÜIKLMN");
    EXPECT_EQ(f.grid->GetUserValues(), "................");
    // Clue cells and empty cells give a dot, so the character at position i belongs to cell i.
    // Positions have to be counted in code points: six letters here take two bytes each, which
    // makes 22 bytes for 16 cells.
    EXPECT_EQ(Text::Utf8::Length(f.grid->GetCorrectValues()), 16u);
}

// The progress saving compares the two value strings per code point and saves one flag per letter
// cell; a new grid restores exactly the right letters from them, Turkish letters included.
TEST(GridStateTest, TurkishLettersRoundTripThroughTheFlags) {
    PlayFixture f;
    ASSERT_TRUE(f.Load(SmallPuzzle()));
    f.grid->ClickTile(4, false, false, false);
    // Typing moves the selection on in this direction, so the two letters go into cells 4 and 5.
    f.grid->selectedDirection = Crossword::WordDirection::Right;
    f.Type("ÇĞ");
    f.grid->ClickTile(7, false, false, false);
    f.Type("Ş");
    f.grid->ClickTile(6, false, false, false);
    f.Type("I");  // wrong: the solution is İ
    const auto user = Text::Utf8::Characters(f.grid->GetUserValues());
    const auto correct = Text::Utf8::Characters(f.grid->GetCorrectValues());
    ASSERT_EQ(user.size(), 16u);
    ASSERT_EQ(correct.size(), 16u);
    // Clue cells add no flag, which keeps flag k on the k-th letter cell: the right letters in
    // cells 4, 5 and 7 become flags 2, 3 and 5. A cell left empty differs from its solution and
    // gives false.
    std::vector<bool> flags;
    for (std::size_t i = 0; i < correct.size(); ++i)
        if (correct[i] != ".") flags.push_back(user[i] == correct[i]);

    // A second fixture, so that the letters can come only from the encoded flags.
    PlayFixture again;
    ASSERT_TRUE(again.Load(SmallPuzzle(), Crossword::CellFlagsCodec::Encode(flags)));
    EXPECT_EQ(again.grid->GetUserValues(), "....ÇĞ.Ş........");
}

}  // namespace
