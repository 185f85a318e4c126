#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/play/WordGrid.h"

namespace {

using Crossword::WordDirection;
using D = WordDirection;
using Word = std::vector<int>;

// A grid from rows of text: "#" is a clue cell, a digit a letter cell (its value: 1 = solved).
struct Layout {
    explicit Layout(std::vector<std::string> rowTexts)
        : rows(std::move(rowTexts)), grid(static_cast<int>(rows.size()), static_cast<int>(rows[0].size())) {
        for (int i = 0; i < grid.CellCount(); ++i) {
            const char c = rows[static_cast<std::size_t>(i / grid.Cols())][static_cast<std::size_t>(i % grid.Cols())];
            grid.SetCell(i, c == '#' ? -1 : c - '0');
        }
        grid.BuildWords(IsLetter());
    }
    Crossword::WordGrid<int>::IndexCondition IsLetter() const {
        return [this](int i) { return grid.GetCell(i) >= 0; };
    }
    std::vector<std::string> rows;
    Crossword::WordGrid<int> grid;
};

const auto kUnsolved = [](const int& v) { return v == 0; };

TEST(WordGridTest, WordsComeFromTheLetterLayoutAlone) {
    const Layout one({"#00#0"});
    EXPECT_EQ(one.grid.rightWordStarts, (std::vector<int>{1}));
    EXPECT_TRUE(one.grid.downWordStarts.empty());
    EXPECT_EQ(one.grid.GetWordCells(2, D::Right), (Word{1, 2}));
    EXPECT_EQ(one.grid.GetWordCells(4, D::Right), std::nullopt);
    EXPECT_EQ(one.grid.FindWordStart(4, D::Right), 1);  // the nearest start behind it, not its word
    EXPECT_EQ(one.grid.FindWordStart(0, D::Right), -1);

    // A word stops at the last column; the next row does not continue it.
    const Layout two({"#00", "000", "0#0"});
    EXPECT_EQ(two.grid.rightWordStarts, (std::vector<int>{1, 3}));
    EXPECT_EQ(two.grid.GetWordCells(3, D::Right), (Word{3, 4, 5}));
    EXPECT_EQ(two.grid.downWordStarts, (std::vector<int>{1, 2, 3}));  // reading order of the starts
    EXPECT_EQ(two.grid.GetWordCells(8, D::Down), (Word{2, 5, 8}));
    EXPECT_TRUE(two.grid.IsWordStart(3, D::Right, two.IsLetter()));   // column 0
    EXPECT_FALSE(two.grid.IsWordStart(4, D::Right, two.IsLetter()));  // continues a run
    EXPECT_FALSE(two.grid.IsWordStart(0, D::Right, two.IsLetter()));  // not a letter cell
    EXPECT_EQ(two.grid.wordsByDirection.size(), 2u);

    const Layout isolated({"0#0", "#0#"});
    EXPECT_TRUE(isolated.grid.rightWordStarts.empty());
    EXPECT_TRUE(isolated.grid.downWordStarts.empty());
    WordDirection d = D::Right;
    EXPECT_EQ(isolated.grid.GetNextWord(0, d, kUnsolved, true), std::nullopt);
}

TEST(WordGridTest, ReturnedWordsAreCopies) {
    const Layout layout({"#000"});
    auto word = layout.grid.GetWordCells(2, D::Right);
    ASSERT_TRUE(word);
    word->clear();
    EXPECT_EQ(layout.grid.GetWordCells(2, D::Right), (Word{1, 2, 3}));
}

TEST(WordGridTest, ChooseDirectionPrefersTheNearerStart) {
    // Right words 6..9 and 11..14; Down words {6, 11}, {7, 12, 17}, {8, 13}, {9, 14}.
    const Layout layout({"#####", "#0000", "#0000", "##0##"});
    struct Case {
        int cell;
        WordDirection current;
        WordDirection expected;
    };
    const Case cases[] = {
        {8, D::Right, D::Down},    // position 2 of its Right word, 0 of its Down word
        {12, D::Right, D::Right},  // position 1 of both: a tie keeps the current one
        {12, D::Down, D::Down},    // the same tie going down
        {6, D::Down, D::Down},     // position 0 of both
        {17, D::Right, D::Down},   // in a Down word only
        {17, D::Down, D::Down},    // and staying in it
    };
    for (const Case& c : cases) EXPECT_EQ(layout.grid.ChooseDirection(c.cell, c.current), c.expected) << c.cell;
}

TEST(WordGridTest, TogglingNeedsACrossingWord) {
    const Layout layout({"#000", "##0#"});
    WordDirection d = D::Right;
    EXPECT_FALSE(layout.grid.TryToggleDirection(1, d));
    EXPECT_EQ(d, D::Right);
    EXPECT_TRUE(layout.grid.TryToggleDirection(2, d));
    EXPECT_EQ(d, D::Down);
    EXPECT_EQ(Crossword::WordGrid<int>::GetOtherDirection(D::Down), D::Right);
    EXPECT_EQ(Crossword::WordGrid<int>::GetOtherDirection(D::Up), D::Right);
}

TEST(WordGridTest, NextWordSearchesOnThenTheOtherDirectionOnly) {
    const Layout full({"#000", "#000", "#000"});
    WordDirection d = D::Right;
    EXPECT_EQ(full.grid.GetNextWord(5, d, kUnsolved, true), (Word{9, 10, 11}));
    EXPECT_EQ(d, D::Right);

    // Right words 1..3 and 9..11, one Down word {2, 6, 10}; cells 1 and 3 are in no Down word.
    Layout layout({"#000", "##0#", "#000"});
    for (int c : {1, 3, 6, 9, 10, 11}) layout.grid.SetCell(c, 1);
    d = D::Right;
    EXPECT_EQ(layout.grid.GetNextWord(9, d, kUnsolved, true), (Word{2, 6, 10}));
    EXPECT_EQ(d, D::Down);

    // Only the earlier Right word is open: none, and the direction stays.
    layout.grid.SetCell(1, 0);
    layout.grid.SetCell(2, 1);
    d = D::Right;
    EXPECT_EQ(layout.grid.GetNextWord(9, d, kUnsolved, true), std::nullopt);
    EXPECT_EQ(d, D::Right);
    EXPECT_EQ(layout.grid.GetNextWord(1, d, kUnsolved, false), std::nullopt);
}

TEST(WordGridTest, PreviousWordMirrorsIt) {
    Layout layout({"#000", "#000", "#000"});
    WordDirection d = D::Right;
    EXPECT_EQ(layout.grid.GetPreviousWord(9, d, kUnsolved, true), (Word{5, 6, 7}));
    EXPECT_EQ(d, D::Right);
    // The first Right word has nothing before it: the last open Down word.
    d = D::Right;
    EXPECT_EQ(layout.grid.GetPreviousWord(2, d, kUnsolved, true), (Word{3, 7, 11}));
    EXPECT_EQ(d, D::Down);

    // From a cell in no word of the current direction: the last open word of the other direction.
    const Layout lone({"#0#", "#0#", "00#"});
    d = D::Right;
    EXPECT_EQ(lone.grid.GetWordCells(1, D::Right), std::nullopt);
    EXPECT_EQ(lone.grid.GetPreviousWord(1, d, kUnsolved, true), (Word{1, 4, 7}));
    EXPECT_EQ(d, D::Down);
}

TEST(WordGridTest, ADirectionWithoutWordsFindsNothingAndNeverLoops) {
    const Layout layout({"#000", "#000"});
    for (WordDirection d : {D::Up, D::Left, D::DownRight}) {
        WordDirection in = d;
        EXPECT_EQ(layout.grid.GetNextWord(1, in, kUnsolved, true), std::nullopt);
        EXPECT_EQ(layout.grid.GetPreviousWord(1, in, kUnsolved, true), std::nullopt);
        EXPECT_EQ(in, d);
        EXPECT_EQ(layout.grid.GetWordCells(1, d), std::nullopt);
        EXPECT_EQ(layout.grid.FindWordStart(1, d), -1);
    }
}

}  // namespace
