/*
 * Checks Text::Split and Text::Join on their edge cases, and that splitting undoes joining when no
 * part contains the separator.
 */
#include "platform/text/Strings.h"

#include <gtest/gtest.h>

namespace {

using Parts = std::vector<std::string>;

TEST(Strings, SplitKeepsEmptyParts) {
    // The number of parts is the number of separators plus one, so an empty text gives one empty
    // part, not an empty list.
    const std::pair<const char*, Parts> cases[] = {
        {"a;b;c", {"a", "b", "c"}},
        {"a;;b;", {"a", "", "b", ""}},
        {";", {"", ""}},
        {"", {""}},
        {"abc", {"abc"}},
        {"ff00,1;2;3;0.5", {"ff00,1", "2", "3", "0.5"}},
    };
    for (const auto& [text, parts] : cases) {
        EXPECT_EQ(Text::Split(text, ';'), parts) << text;
    }
}

TEST(Strings, JoinPutsTheSeparatorBetween) {
    EXPECT_EQ(Text::Join(Parts{"theme", "share_text"}, ", "), "theme, share_text");
    EXPECT_EQ(Text::Join(Parts{"one"}, ", "), "one");
    EXPECT_EQ(Text::Join(Parts{}, ", "), "");
    // Two empty parts still get a separator between them, which keeps them apart from an empty
    // list.
    EXPECT_EQ(Text::Join(Parts{"", ""}, ";"), ";");
    const std::vector<std::string_view> views = {"a", "b"};
    EXPECT_EQ(Text::Join(views, ""), "ab");
    EXPECT_EQ(Text::Split(Text::Join(Parts{"x", "", "y"}, ";"), ';'), (Parts{"x", "", "y"}));
}

}  // namespace
