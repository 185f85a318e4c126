/*
 * Compares the output of Text::Format, which fills numbered placeholders in a string, with exact
 * expected text. The tests cover argument types, zero padding of integers, and braces that cannot
 * be filled and so stay in the output.
 */
#include "platform/text/Format.h"

#include <gtest/gtest.h>

namespace {

TEST(Format, FillsPlaceholders) {
    const std::string pack = "tr_pp_1";
    // Each row holds a finished result, since the argument types differ from row to row. An index
    // may repeat or come out of order, and a bool is written as True with a capital.
    const std::pair<std::string, std::string> cases[] = {
        {Text::Format("{0}-{1}", pack, 1), "tr_pp_1-1"},
        {Text::Format("Tile {0}", 12), "Tile 12"},
        {Text::Format("{1} {0} {1}", "a", "b"), "b a b"},
        {Text::Format("% {0}", 99u), "% 99"},
        {Text::Format("Scheduled midnight task to run in {0} seconds.", 3600.5f),
         "Scheduled midnight task to run in 3600.5 seconds."},
        {Text::Format("{0} {1}", 0.25, true), "0.25 True"},
        {Text::Format("{0}", std::string_view("ş")), "ş"},
        {Text::Format("{0}", 'x'), "x"},
        {Text::Format("no placeholders"), "no placeholders"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST(Format, PadsIntegersToTheGivenDigits) {
    // The digit count is a minimum, so 100 under D2 keeps its three digits.
    EXPECT_EQ(Text::Format("{0:D2}:{1:D2}:{2:D2}", 1, 2, 3), "01:02:03");
    EXPECT_EQ(Text::Format("{0:D2}:{1:D2}:{2:D2}", 23, 59, 100), "23:59:100");
    // A run of zeros works like D with that many digits: 00 turns 8 into 08.
    EXPECT_EQ(Text::Format("{0:00}/{1:00}/{2:0000}", 1, 8, 2023), "01/08/2023");
    // The sign is not counted in the width: -3 is padded to 03 and then gets its minus.
    EXPECT_EQ(Text::Format("{0:D2}", -3), "-03");
    EXPECT_EQ(Text::Format("{0:d3}", 7u), "007");
    EXPECT_EQ(Text::Format("{0:X}", 7), "7");     // other specs are ignored
    EXPECT_EQ(Text::Format("{0:D2}", "ab"), "ab");  // and do not touch text
}

TEST(Format, LeavesWhatItCannotFillAsWritten) {
    // Doubled braces shrink to one and fill nothing. With a single argument only index 0 exists,
    // so {1} stays as written, as do signed, empty and unclosed placeholders.
    const std::pair<std::string, std::string> cases[] = {
        {Text::Format("{{0}} {0}", 5), "{0} 5"},
        {Text::Format("}}{{", 5), "}{"},
        {Text::Format("{1}", 5), "{1}"},
        {Text::Format("{x}", 5), "{x}"},
        {Text::Format("{-1}", 5), "{-1}"},
        {Text::Format("{+0}", 5), "{+0}"},
        {Text::Format("{}", 5), "{}"},
        {Text::Format("{:D2}", 5), "{:D2}"},
        {Text::Format("{0", 5), "{0"},
        {Text::Format("a}b", 5), "a}b"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

}  // namespace
