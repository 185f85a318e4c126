/*
 * Runs the content validator over the puzzles and keyboards of the source tree. The validator
 * collects problems as its checks run, so each test asks for an empty list after them. The first
 * test covers the plaintext sources and the enciphered copies, the second whether the answers can
 * be typed.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/content/PuzzleDataDecryptor.h"
#include "tools/validator/ContentValidator.h"

namespace Validator {
namespace {

std::filesystem::path SourceRoot() {
    const char* root = std::getenv("BULMACA_SOURCE_DIR");
    return root ? root : ".";
}

std::string Lines(const std::vector<std::string>& problems) {
    std::string text;
    // Stops after 30 problems, so that one fault repeated over hundreds of puzzles still gives a
    // readable message.
    for (std::size_t i = 0; i < problems.size() && i < 30; ++i) {
        text += problems[i] + "\n";
    }
    return text;
}

TEST(ShippedContentTest, EveryShippedPuzzleDeciphersAndKeepsTheRules) {
    ContentValidator validator(SourceRoot());
    // The decipher function has to be in place before CheckEnciphered runs.
    validator.SetDecipher(
        [](std::string_view stored) { return Crossword::PuzzleDataDecryptor().DecryptBase64(stored); });
    const auto packs = validator.LoadPacks();
    validator.CheckSources(packs);
    validator.CheckEnciphered(packs);
    EXPECT_TRUE(validator.Problems().empty()) << Lines(validator.Problems());

    std::vector<std::string> names;
    int puzzles = 0;
    for (const auto& pack : packs) {
        names.push_back(pack.assetName);
        puzzles += pack.description["puzzleCount"].get<int>();
    }
    // Order counts here, as the vectors are compared element by element.
    EXPECT_EQ(names, (std::vector<std::string>{"tr_pp_1", "tr_pp_2", "tr_pp_3", "tr_pp_4", "daily_ds", "daily_dm",
                                               "daily_db"}));
    // 48 puzzles in the four small packs and 600 in the daily ones, 648 in all, so the count below
    // must be 1296.
    EXPECT_EQ(puzzles, 4 * 12 + 3 * 200);
    // Each puzzle once as plaintext source and once deciphered.
    EXPECT_EQ(validator.PuzzlesChecked(), 2 * puzzles);
}

TEST(ShippedContentTest, EveryAnswerCanBeTypedOnEveryKeyboard) {
    ContentValidator validator(SourceRoot());
    validator.CheckSources(validator.LoadPacks());
    // Stops here if the sources have problems, so that those found further down come from the
    // keyboards.
    ASSERT_TRUE(validator.Problems().empty()) << Lines(validator.Problems());
    const int layouts = validator.CheckKeyboards(SourceRoot() / "assets" / "Resources" / "Keyboards");
    // Without this, a folder with no layouts would pass.
    EXPECT_GE(layouts, 1);
    EXPECT_TRUE(validator.Problems().empty()) << Lines(validator.Problems());
}

}  // namespace
}  // namespace Validator
