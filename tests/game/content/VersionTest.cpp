/*
 * Parses version texts, writes them back and compares them by the value of their numbers rather
 * than as text.
 */
#include <gtest/gtest.h>

#include "game/content/Version.h"

namespace {

using Crossword::Version;

// The largest accepted part is 2147483647, the top of a 32-bit signed int; one more is refused
// instead of wrapping round. Signs, spaces and empty parts are refused as well.
TEST(Version, ReadsTwoToFourWholeNumbersAndWritesThemBack) {
    for (const char* text : {"1.1", "1.2.1", "0.1.0", "1.2.3.4", "10.0", "2147483647.0"}) {
        const auto v = Version::Parse(text);
        ASSERT_TRUE(v) << text;
        EXPECT_EQ(v->ToString(), text);
    }
    for (const char* text :
         {"", "1", "1.2.3.4.5", "1..2", ".1", "1.", "1.-2", "1.+2", "a.b", " 1.2", "1.2 ", "2147483648.0", "1,2"}) {
        EXPECT_FALSE(Version::Parse(text)) << text;
    }
}

// As text "1.10" would come before "1.9"; as numbers 10 is greater than 9. A part that is absent
// ranks below 0, so "1.1" is older than "1.1.0".
TEST(Version, ComparesNumberByNumberAndAMissingPartRanksLowest) {
    const struct {
        const char* older;
        const char* newer;
    } cases[] = {
        {"1.0", "1.1"},  {"1.1", "1.2.1"}, {"1.1", "1.1.0"}, {"1.1.0", "1.1.0.0"},
        {"1.9", "1.10"}, {"0.1.0", "1.0"}, {"1.2.1", "1.3"},
    };
    for (const auto& c : cases) {
        EXPECT_LT(*Version::Parse(c.older), *Version::Parse(c.newer)) << c.older << " < " << c.newer;
        EXPECT_FALSE(*Version::Parse(c.newer) < *Version::Parse(c.older)) << c.newer;
    }
    // Leading zeros do not affect the value.
    EXPECT_EQ(*Version::Parse("01.2"), *Version::Parse("1.2"));
}

}  // namespace
