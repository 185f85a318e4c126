/*
 * Tests the table of suffix patterns that takes Turkish words back to their stems. The shipped
 * table is loaded from content/words and run against the case list beside it, while small tables
 * written in the tests cover shared stems and malformed patterns. Words are handled as UTF-32, so
 * the case list is decoded from UTF-8 before the lookup and the stems are encoded again to compare
 * them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/text/Utf8.h"
#include "tools/validator/StemTable.h"

namespace Validator {
namespace {

std::filesystem::path Words() {
    const char* root = std::getenv("BULMACA_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / "content" / "words";
}

// Every case of the table's own case list: a word and the stem the table takes from it, or "-".
TEST(StemTableTest, TheShippedTableKeepsItsCases) {
    std::string error;
    const auto table = StemTable::Load(Words() / "suffixes.txt", &error);
    ASSERT_TRUE(table) << error;
    EXPECT_GE(table->Size(), 11u);
    std::ifstream in(Words() / "stem-cases.txt", std::ios::binary);
    ASSERT_TRUE(in);
    std::string line;
    int cases = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        // A line without a tab ends the test, since word and stem could not be told apart.
        const auto tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        const std::string word = line.substr(0, tab);
        const std::string stem = line.substr(tab + 1);
        std::vector<std::string> stems;
        for (const auto& s : table->Stems(Text::Utf8::Decode(word))) {
            stems.push_back(Text::Utf8::Encode(s));
        }
        if (stem == "-") {
            EXPECT_TRUE(stems.empty()) << word << " gives " << stems.front();
        } else {
            // A word may have several stems, so the listed one need only be among them.
            EXPECT_NE(std::find(stems.begin(), stems.end(), stem), stems.end()) << word << " has no stem " << stem;
        }
        ++cases;
    }
    // Keeps the test from passing on a case list that is empty or cut short.
    EXPECT_GE(cases, 20);
}

TEST(StemTableTest, TwoWordsShareAStemWhenOneIsTheOtherWithASuffix) {
    // The text after the tab is a note and not part of the pattern.
    const auto table = StemTable::Parse("CI\tyapan\nlI\n(y)A\n");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->SharedStem(U"GAZETECİ", U"GAZETE"), std::u32string(U"GAZETE"));
    // Neither word is the stem here: lI comes off EVLİ and CI off EVCİ, and both leave EV.
    EXPECT_EQ(table->SharedStem(U"EVLİ", U"EVCİ"), std::u32string(U"EV"));
    // KALEM begins with KALE, but the M left over is no suffix of the table.
    EXPECT_FALSE(table->SharedStem(U"KALEM", U"KALE"));
}

TEST(StemTableTest, APatternWithAForeignSignIsRejectedWithItsLine) {
    std::string error;
    EXPECT_FALSE(StemTable::Parse("# ekler\nlIk\nl?k\n", &error));
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
    EXPECT_FALSE(StemTable::Parse("(y\n", &error));
    // A file that is not there gives an empty result, just as a bad pattern does.
    EXPECT_FALSE(StemTable::Load("/no/such/suffixes.txt", &error));
}

}  // namespace
}  // namespace Validator
