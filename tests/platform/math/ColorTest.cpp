/*
 * Feeds a table of strings to the hex color parser and compares each result, where an empty
 * optional means the text must be refused.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "platform/math/Color.h"

namespace {

struct HexCase {
    std::string_view text;
    std::optional<Engine::Color> color;
};

class ColorFromHex : public ::testing::TestWithParam<HexCase> {};

TEST_P(ColorFromHex, ReadsSixOrEightDigitsAndNothingElse) {
    EXPECT_EQ(Engine::Color::FromHex(GetParam().text), GetParam().color) << GetParam().text;
}

// Six digits give an alpha of 1, and in eight the last pair is the alpha: 80 is 128, so 128 / 255.
// Either letter case is read, but the leading # is required.
INSTANTIATE_TEST_SUITE_P(Table, ColorFromHex,
                         ::testing::Values(HexCase{"#ff0000", Engine::Color(1, 0, 0, 1)},
                                           HexCase{"#00FF0080", Engine::Color(0, 1, 0, 128.0f / 255.0f)},
                                           HexCase{"#000000", Engine::Color::Black()}, HexCase{"ff0000", std::nullopt},
                                           HexCase{"#ff00", std::nullopt}, HexCase{"#ff00zz", std::nullopt},
                                           HexCase{"", std::nullopt}, HexCase{"#ff0000f", std::nullopt}));

}  // namespace
