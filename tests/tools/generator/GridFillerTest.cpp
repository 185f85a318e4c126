/*
 * Fills one small crossword layout from synthetic word lists and checks the rules that a fill must
 * keep. Each test builds an index and a filler over the same entry list, takes the slots of
 * SmallLayout() and passes a cost for every entry, a random generator and a step budget. A fill
 * holds one entry index per slot, in slot order, or is empty when none was found. The entry list
 * must outlive its index and filler, and the cost list must match it in size.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/tools/generator/SyntheticWords.h"
#include "tools/generator/GridFiller.h"

namespace Generator {
namespace {

// Draws a board of 5 columns and 4 rows in which '#' marks a clue cell. Cell i lies at row i / 5
// and column i % 5, so cell 10 is row 2, column 0, a clue. Apart from lone cells, its open runs
// are 3, 4 or 5 cells long.
GridLayout SmallLayout() {
    const std::vector<std::string> rows = {"#.#.#", ".....", "#....", "....."};
    GridLayout layout(5, 4);
    for (int i = 0; i < 20; ++i) {
        layout.SetClue(i, rows[static_cast<std::size_t>(i / 5)][static_cast<std::size_t>(i % 5)] == '#');
    }
    return layout;
}

TEST(GridFillerTest, CrossingWordsAgreeAndNoWordRepeats) {
    const auto entries = SyntheticWords("AKE", 5);
    WordIndex index(entries);
    GridFiller filler(index, entries);
    const auto layout = SmallLayout();
    const auto slots = *layout.Slots(11);
    const std::vector<int> usage(entries.size(), 0);
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        Random random(seed);
        const auto fill = filler.Fill(layout.CellCount(), slots, usage, random, 10000);
        ASSERT_TRUE(fill);
        ASSERT_EQ(fill->size(), slots.size());
        // One letter for each of the 5 x 4 cells; -1 means that no word has reached the cell yet.
        std::vector<int> letters(20, -1);
        std::set<int> words;
        for (std::size_t s = 0; s < slots.size(); ++s) {
            const auto& word = entries[static_cast<std::size_t>((*fill)[s])];
            // Fatal on purpose, as the loop below indexes the slot's cells by the letters of the
            // word.
            ASSERT_EQ(word.letters.size(), slots[s].cells.size());
            EXPECT_TRUE(words.insert((*fill)[s]).second);
            for (std::size_t p = 0; p < word.letters.size(); ++p) {
                int& cell = letters[static_cast<std::size_t>(slots[s].cells[p])];
                // The first word to reach a cell sets it, and a crossing word must bring the same
                // letter. Cell 6, for example, lies in both the open row 1 and the open column 1.
                EXPECT_TRUE(cell < 0 || cell == word.letters[p]) << "cell " << slots[s].cells[p];
                cell = word.letters[p];
            }
        }
    }
}

TEST(GridFillerTest, FillsKeepTheirConflictsExclusionsAndLimits) {
    const auto entries = SyntheticWords("AKE", 5);
    WordIndex index(entries);
    GridFiller filler(index, entries);
    const auto layout = SmallLayout();
    const auto slots = *layout.Slots(11);
    const std::vector<int> cost(entries.size(), 0);
    // Every even entry rules out the next one; every third is left out; entries of two letters
    // are limited to one per fill.
    std::vector<std::vector<int>> conflicts(entries.size());
    std::vector<char> excluded(entries.size(), 0);
    std::vector<char> limited(entries.size(), 0);
    for (std::size_t e = 0; e < entries.size(); ++e) {
        // Conflicts are entered in both directions, so either entry of a pair rules out the other:
        // 4 lists 5 and 5 lists 4. The size check spares the last entry when it has no successor.
        if (e % 2 == 0 && e + 1 < entries.size()) {
            conflicts[e].push_back(static_cast<int>(e + 1));
            conflicts[e + 1].push_back(static_cast<int>(e));
        }
        // Entries 0, 3, 6 and so on are left out, which also breaks up some of the conflict pairs.
        excluded[e] = e % 3 == 0;
        limited[e] = entries[e].letters.size() == 2;
    }
    // The struct takes the addresses of the three lists, so they must stay alive and unchanged in
    // size during every Fill(). The final 1 is the number of limited entries allowed in a fill.
    FillLimits limits{&conflicts, &excluded, &limited, 1};
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        Random random(seed);
        const auto fill = filler.Fill(layout.CellCount(), slots, cost, random, 20000, limits);
        ASSERT_TRUE(fill) << seed;
        std::set<int> used(fill->begin(), fill->end());
        int twoLetters = 0;
        for (int e : used) {
            EXPECT_FALSE(excluded[static_cast<std::size_t>(e)]) << entries[static_cast<std::size_t>(e)].answer;
            // Looking up each used entry's own conflict list is enough, because the pairs were
            // entered both ways.
            for (int other : conflicts[static_cast<std::size_t>(e)]) {
                EXPECT_EQ(used.count(other), 0u) << entries[static_cast<std::size_t>(e)].answer;
            }
            twoLetters += limited[static_cast<std::size_t>(e)];
        }
        EXPECT_LE(twoLetters, 1) << seed;
    }
}

TEST(GridFillerTest, TheSameSeedGivesTheSameFill) {
    const auto entries = SyntheticWords("AKLE", 5);
    WordIndex index(entries);
    GridFiller filler(index, entries);
    const auto layout = SmallLayout();
    const auto slots = *layout.Slots(11);
    const std::vector<int> usage(entries.size(), 0);
    // Two generators with one seed, since a fill draws from the generator it is given and a second
    // fill from the same one would start at a later state.
    Random a(42);
    Random b(42);
    EXPECT_EQ(filler.Fill(20, slots, usage, a, 10000), filler.Fill(20, slots, usage, b, 10000));
}

TEST(GridFillerTest, WordsUsedOftenComeLast) {
    const auto entries = SyntheticWords("AK", 5);
    WordIndex index(entries);
    GridFiller filler(index, entries);
    const auto layout = SmallLayout();
    const auto slots = *layout.Slots(11);
    // Every word but those of "A" alone is worn out. The three-letter slots have the fewest
    // candidates and are filled first: the fresh word wins.
    std::vector<int> usage(entries.size(), 5);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].answer.find('K') == std::string::npos) {
            usage[i] = 0;
        }
    }
    Random random(3);
    const auto fill = filler.Fill(20, slots, usage, random, 10000);
    ASSERT_TRUE(fill);
    std::set<std::string> answers;
    for (int entry : *fill) {
        answers.insert(entries[static_cast<std::size_t>(entry)].answer);
    }
    // The fresh word can fill only one slot, because words do not repeat within a fill; the other
    // three-letter slot has to take a worn one.
    EXPECT_EQ(answers.count("AAA"), 1u);
}

TEST(GridFillerTest, NoFillWhenTheListLacksALengthOrTheBudgetRunsOut) {
    const auto shortWords = SyntheticWords("AK", 3);
    WordIndex shortIndex(shortWords);
    GridFiller shortFiller(shortIndex, shortWords);
    const auto layout = SmallLayout();
    const auto slots = *layout.Slots(11);
    Random random(1);
    // The list stops at three letters while row 1 of the layout needs five, so no budget could
    // help.
    EXPECT_FALSE(shortFiller.Fill(20, slots, std::vector<int>(shortWords.size(), 0), random, 10000));

    const auto words = SyntheticWords("AKE", 5);
    WordIndex index(words);
    GridFiller filler(index, words);
    // These words do fill this layout in the first test, with a budget of 10000; here 3 steps run
    // out first, and the result is empty rather than a partial fill.
    EXPECT_FALSE(filler.Fill(20, slots, std::vector<int>(words.size(), 0), random, 3));
}

}  // namespace
}  // namespace Generator
