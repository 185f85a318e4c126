/*
 * Checks how a grid of clue and letter cells turns into words. Hand-drawn rows pass through
 * FromRows into a GridLayout, and Slots then returns the words with their clue cells and arrows,
 * or an empty result and a reason. Generated layouts go through the same Slots call, so drawn and
 * random grids are held to one set of rules. Randomness comes from a seeded Random, which keeps a
 * failing seed repeatable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/generator/GridLayout.h"
#include "tools/generator/PuzzleGenerator.h"

namespace Generator {
namespace {

// "#" a clue cell, "." a letter cell.
GridLayout FromRows(const std::vector<std::string>& rows) {
    // The first row sets the width, so rows must not be empty and all rows need the same length.
    // Cells are numbered row by row: in a grid of five columns, row 2, column 0 is cell 10. Letter
    // cells are written as false too, because a new layout already holds clues in its top row.
    GridLayout layout(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            layout.SetClue(static_cast<int>(r * rows[0].size() + c), rows[r][c] == '#');
        }
    }
    return layout;
}

TEST(GridLayoutTest, WordsTakeTheirCluesByPositionAndEdgeArrows) {
    const auto layout = FromRows({"#.#.#", ".....", "#....", "....."});
    const auto slots = layout.Slots(11);
    ASSERT_TRUE(slots);
    struct Expected {
        int start;
        Direction direction;
        std::size_t length;
        int clueCell;
        bool top;
        const char* arrow;
    };
    // Words come in order of their start cell. Cell 0 serves two words: the one starting to its
    // right and running down ("rd", top clue) and the one starting below and running right ("dr",
    // bottom clue). Cell 5 has no down word, since clue cell 10 lies right below it and a single
    // letter is no word.
    const std::vector<Expected> expected = {
        {1, Direction::Down, 4, 0, true, "rd"},     {3, Direction::Down, 4, 2, true, "rd"},
        {5, Direction::Right, 5, 0, false, "dr"},   {7, Direction::Down, 3, 2, false, "d"},
        {9, Direction::Down, 3, 4, false, "d"},     {11, Direction::Right, 4, 10, true, "r"},
        {15, Direction::Right, 5, 10, false, "dr"},
    };
    ASSERT_EQ(slots->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Slot& slot = (*slots)[i];
        EXPECT_EQ(slot.start, expected[i].start) << i;
        EXPECT_EQ(slot.direction, expected[i].direction) << i;
        EXPECT_EQ(slot.cells.size(), expected[i].length) << i;
        EXPECT_EQ(slot.clueCell, expected[i].clueCell) << i;
        EXPECT_EQ(slot.isTopClue, expected[i].top) << i;
        EXPECT_EQ(slot.arrow, expected[i].arrow) << i;
    }
}

TEST(GridLayoutTest, LayoutsThatBreakARuleHaveNoSlots) {
    struct Case {
        std::vector<std::string> rows;
        int maxLength;
        const char* reason;
    };
    // In the third grid clue cell 13 has one lone letter to its right and one below, so it has no
    // word. In the fourth, cell 24 has clues on all four sides. The last grid is the valid one of
    // the test above and fails through its limit of 4 alone, as rows 1 and 3 are five long.
    const std::vector<Case> cases = {
        {{".#.#.", ".....", "#....", "....."}, 11, "top-left"},
        // The cell right of the top-left clue would start a right and a down word on one clue.
        {{"#..#.", ".....", "#....", "....."}, 11, "share a clue"},
        {{"#.#.#", ".....", "#..#.", "....."}, 11, "has no word"},
        {{"#.#.#.#", ".......", "#..#...", "..#.#..", "#..#...", "......."}, 11, "in no word"},
        {{"#.#.#", ".....", "#....", "....."}, 4, "a word of 5"},
    };
    for (const auto& c : cases) {
        std::string reason;
        EXPECT_FALSE(FromRows(c.rows).Slots(c.maxLength, &reason)) << c.reason;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    }
}

TEST(GridLayoutTest, GeneratedLayoutsKeepTheRulesAndTheirSizeClass) {
    for (const auto& size : {SizeClass::Mini(), SizeClass::Medium(), SizeClass::Big()}) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            // One Random picks the size and then the layout, so a seed number stands for the whole
            // case.
            Random random(seed);
            const int cols = random.Between(size.minCols, size.maxCols);
            const int rows = random.Between(size.minRows, size.maxRows);
            // The generator calls again when the attempts of one call run out.
            std::optional<GridLayout> layout;
            for (int call = 0; call < 5 && !layout; ++call) {
                layout = GridLayout::Generate(cols, rows, size.layout, random);
            }
            ASSERT_TRUE(layout) << size.name << " " << seed;
            std::string reason;
            const auto slots = layout->Slots(size.layout.maxWordLength, &reason);
            ASSERT_TRUE(slots) << size.name << " " << seed << ": " << reason;
            int twoLetter = 0;
            for (const auto& slot : *slots) {
                twoLetter += slot.cells.size() == 2 ? 1 : 0;
            }
            // Slots is given the length limit but not the cap on two-letter words, so that cap is
            // counted here from its result.
            EXPECT_LE(twoLetter, size.layout.maxTwoLetterWords);
        }
    }
}

TEST(GridLayoutTest, GenerationIsDeterministicForASeed) {
    const auto size = SizeClass::Big();
    // Each call needs its own Random with the same seed, so that both start from the same state.
    Random a(7);
    Random b(7);
    const auto first = GridLayout::Generate(11, 15, size.layout, a);
    const auto second = GridLayout::Generate(11, 15, size.layout, b);
    ASSERT_TRUE(first && second);
    for (int i = 0; i < first->CellCount(); ++i) {
        EXPECT_EQ(first->IsClue(i), second->IsClue(i));
    }
}

}  // namespace
}  // namespace Generator
