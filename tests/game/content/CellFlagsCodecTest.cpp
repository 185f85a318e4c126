/*
 * Pins down the text form of cell flags: 64 flags to a word, each word in hexadecimal, words
 * joined by commas, with the first flag in the lowest bit. Fixed examples, rejected texts and
 * random round trips cover encoding and decoding, and a last test covers reversing a string.
 */
#include "game/content/CellFlagsCodec.h"

#include <random>

#include <gtest/gtest.h>

namespace {

using Crossword::CellFlagsCodec;

std::vector<bool> Flags(std::size_t n, std::initializer_list<std::size_t> set) {
    std::vector<bool> f(n, false);
    for (std::size_t i : set) f[i] = true;
    return f;
}

// Decoding yields whole words, so expected flags are filled up with false to a multiple of 64; an
// empty list stays empty.
std::vector<bool> Padded(std::vector<bool> f) {
    while (f.size() % 64 != 0) f.push_back(false);
    return f;
}

TEST(CellFlagsCodec, ExamplesEncodeAndDecode) {
    // In the last example, flags 0 and 4 give 1 + 16 = 0x11, and flags 64 and 69 are bits 0 and 5
    // of the second word, 1 + 32 = 0x21.
    const std::pair<std::vector<bool>, std::string> cases[] = {
        {{true, false, true}, "5"},
        {Flags(64, {}), "0"},
        {Flags(65, {64}), "0,1"},
        {Flags(64, {63}), "8000000000000000"},
        {std::vector<bool>(128, true), "ffffffffffffffff,ffffffffffffffff"},
        {{}, ""},
        {Flags(70, {0, 4, 64, 69}), "11,21"},
    };
    for (const auto& [flags, text] : cases) {
        EXPECT_EQ(CellFlagsCodec::Encode(flags), text);
        if (text.empty()) continue;
        const auto decoded = CellFlagsCodec::Decode(text);
        ASSERT_TRUE(decoded) << text;
        EXPECT_EQ(*decoded, Padded(flags)) << text;
    }
    EXPECT_EQ(CellFlagsCodec::Decode("0"), std::vector<bool>(64, false));
    // Upper case is accepted in reading, although encoding writes lower case.
    EXPECT_EQ(CellFlagsCodec::Decode("FF"), Padded(Flags(8, {0, 1, 2, 3, 4, 5, 6, 7})));
}

TEST(CellFlagsCodec, InvalidTextsGiveNoFlags) {
    // The 17-digit text is 2^64, one more than a word can hold.
    for (const char* bad : {"", ",", "0,", ",0", " 5", "5 ", "g", "0x5", "-1", "+1", "5;3", "!", "1,,2",
                            "10000000000000000", "ß"}) {
        EXPECT_FALSE(CellFlagsCodec::Decode(bad)) << bad;
    }
}

TEST(CellFlagsCodec, RandomFlagsRoundTrip) {
    std::mt19937 random(1105);
    for (int round = 0; round < 300; ++round) {
        std::vector<bool> flags(random() % 300);
        for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = random() % 2 == 0;
        const std::string text = CellFlagsCodec::Encode(flags);
        // No flags encode to an empty text, which Decode rejects, so "0" stands in and must give
        // only false flags.
        const auto decoded = CellFlagsCodec::Decode(text.empty() ? "0" : text);
        ASSERT_TRUE(decoded) << text;
        ASSERT_GE(decoded->size(), flags.size());
        EXPECT_TRUE(std::equal(flags.begin(), flags.end(), decoded->begin())) << text;
        for (std::size_t i = flags.size(); i < decoded->size(); ++i) EXPECT_FALSE((*decoded)[i]);
    }
}

TEST(CellFlagsCodec, ReverseGoesByCharacter) {
    EXPECT_EQ(CellFlagsCodec::Reverse("0011"), "1100");
    // The middle letter takes two bytes in UTF-8, so reversing byte by byte would break it.
    EXPECT_EQ(CellFlagsCodec::Reverse("aşb"), "bşa");
    EXPECT_EQ(CellFlagsCodec::Reverse(""), "");
}

}  // namespace
