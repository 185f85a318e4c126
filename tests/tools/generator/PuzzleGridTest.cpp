/*
 * Follows a puzzle from placed words to its JSON description and its text picture, and lets the
 * validator judge the result. A fixed 3 by 3 puzzle pins the exact output, while a synthetic word
 * list drives the generator over several seeds. The generator tests carry a UsageTracker, and one
 * of them a ClueHistory, from one puzzle to the next, so each grid must be checked before it is
 * recorded.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/tools/generator/SyntheticWords.h"
#include "tools/generator/GridTextRenderer.h"
#include "tools/generator/PuzzleGenerator.h"
#include "tools/generator/PuzzleGrid.h"
#include "tools/validator/PuzzleChecker.h"

namespace Generator {
namespace {

// # . #
// . . .
// # . .
PuzzleGrid TinyPuzzle() {
    // Cell 6 is the one clue set by hand; those at 0 and 2 come with a new layout.
    GridLayout layout(3, 3);
    layout.SetClue(6, true);
    const auto slots = *layout.Slots(11);
    // The order must match that of the slots, which start at cells 1, 3, 5 and 7. Crossing words
    // must agree on their shared cell: ÇAY and KAŞ meet in the A of cell 4, KAŞ and ŞU in cell 5,
    // ÇAY and YU in cell 7, ŞU and YU in cell 8.
    const std::vector<std::pair<const char*, const char*>> words = {
        {"ÇAY", "Demlenen içecek"}, {"KAŞ", "Göz üstündeki kıl"}, {"ŞU", "O değil"}, {"YU", "Yukarı"}};
    std::vector<PlacedWord> placed;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        placed.push_back(PlacedWord{slots[i], static_cast<int>(i), words[i].first, words[i].second});
    }
    return PuzzleGrid(layout, placed);
}

TEST(PuzzleGridTest, WritesTheDescriptionCompactlyInCellOrder) {
    // A clue cell lists the clue of its right-hand word before that of the word below. Arrows
    // stand on the cell where a word starts, so cell 4, which is only crossed, has none. Turkish
    // letters are written as they are, not as escapes.
    EXPECT_EQ(TinyPuzzle().ToJson(),
              R"({"cols":3,"rows":3,"cells":[{"v":".","cl":["Demlenen içecek","Göz üstündeki kıl"]},)"
              R"({"v":"Ç","ar":["rd"]},{"v":".","cl":["O değil"]},{"v":"K","ar":["dr"]},{"v":"A"},)"
              R"({"v":"Ş","ar":["d"]},{"v":".","cl":["Yukarı"]},{"v":"Y","ar":["r"]},{"v":"U"}]})");
    EXPECT_TRUE(Validator::PuzzleChecker::CheckText(TinyPuzzle().ToJson()).empty());
}

TEST(PuzzleGridTest, TextPictureHidesTheAnswersForPlay) {
    const auto grid = TinyPuzzle();
    const std::string play = GridTextRenderer::Render(grid, false);
    const std::string answers = GridTextRenderer::Render(grid, true);
    // No clue holds a capital Ç, so finding one would mean that ÇAY shows.
    EXPECT_EQ(play.find("Ç"), std::string::npos);
    // The picture counts rows and columns from 1: r2c1 is cell 3, where KAŞ starts, and (3) is its
    // length.
    EXPECT_NE(play.find("[ 1] bottom → r2c1 (3) Göz üstündeki kıl\n"), std::string::npos) << play;
    EXPECT_NE(answers.find("[ 1] top    ↓ r1c2 (3) Demlenen içecek  = ÇAY\n"), std::string::npos) << answers;
}

TEST(PuzzleGeneratorTest, GeneratedPuzzlesPassTheValidatorAndRepeatForTheirSeed) {
    // All strings of 2 to 7 letters over three letters, 3276 entries in all.
    const auto entries = SyntheticWords("AKL", 7);
    PuzzleGenerator generator(entries);
    UsageTracker usage(entries, 10);
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        const auto grid = generator.Generate(SizeClass::Mini(), seed, usage);
        ASSERT_TRUE(grid) << seed;
        EXPECT_GE(grid->Cols(), 6);
        EXPECT_LE(grid->Cols(), 7);
        EXPECT_GE(grid->Rows(), 7);
        EXPECT_LE(grid->Rows(), 9);
        const auto problems = Validator::PuzzleChecker::CheckText(grid->ToJson());
        // The message is evaluated only when the expectation fails, so front() is not reached on
        // an empty list.
        EXPECT_TRUE(problems.empty()) << seed << ": " << problems.front();
        PuzzleGenerator again(entries);
        // The repeat runs before Record, so both generators see the same usage counts; afterwards
        // a different puzzle for the same seed would prove nothing.
        EXPECT_EQ(again.Generate(SizeClass::Mini(), seed, usage)->ToJson(), grid->ToJson());
        usage.Record(*grid);
    }
}

TEST(PuzzleGeneratorTest, WithTheRulesNoAnswerGivesAnotherAwayAndAKindAvoidsItsRecentClues) {
    auto entries = SyntheticWords("AKT", 6);
    // Two clues per answer; the stems of the small table rule out answers such as AKTA beside AK.
    for (std::size_t e = 0; e < entries.size(); ++e) {
        // The entry number makes every clue text unique, so no two answers can break the rules by
        // sharing a clue.
        entries[e].clues = {"Birinci ipucu " + std::to_string(e), "İkinci ipucu " + std::to_string(e)};
    }
    auto table = Validator::StemTable::Parse("CI\nlI\n(y)A\nDA\n");
    const Validator::GiveawayRules rules(std::move(*table));
    PuzzleGenerator generator(entries, &rules);
    UsageTracker usage(entries, 10);
    ClueHistory history(entries, 30);
    const int kind = history.KindIndex("ds");
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        const auto grid = generator.Generate(SizeClass::Mini(), seed, usage, &history, kind, true);
        ASSERT_TRUE(grid) << seed;
        std::vector<Validator::GiveawayRules::Word> words;
        std::vector<std::pair<int, std::size_t>> pairs;
        for (const auto& w : grid->Words()) {
            words.push_back({w.answer, w.clue});
            pairs.emplace_back(w.entry, w.clueIndex);
            // The history stores index pairs, not texts, so the indices must lead back to the very
            // clue that the grid shows.
            EXPECT_EQ(entries[static_cast<std::size_t>(w.entry)].clues[w.clueIndex], w.clue);
            // Asked before this grid is recorded below, so the history holds the puzzles of
            // earlier seeds alone.
            EXPECT_FALSE(history.Recent(kind, w.entry, w.clueIndex)) << w.answer << " " << w.clue;
        }
        const auto breaches = rules.Check(words);
        EXPECT_TRUE(breaches.empty()) << seed << ": " << Validator::GiveawayRules::Describe(breaches.front());
        history.Record(kind, pairs);
        usage.Record(*grid);
    }
}

}  // namespace
}  // namespace Generator
