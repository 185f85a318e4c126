/*
 * Checks UTF-8 handling by code point: counting, validating, decoding, encoding, indexing and
 * slicing. Positions in these calls count code points, while ByteOffset and the iterator's Offset
 * give bytes, so the samples mix characters of different widths. Damaged input is expected to give
 * a defined result instead of stopping the work.
 */
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

namespace {

using Text::Utf8;

// Length is also defined for damaged text, so each row states it separately from validity.
struct LengthCase {
    std::string text;
    std::size_t length;
    bool valid;
};

TEST(Utf8, CountsCodePointsAndFlagsDamage) {
    // In these rows each byte of a malformed sequence counts as one: the encoded surrogate ED A0
    // 80 has length 3. In C3 28 the lead byte is damage and 28 is still an ordinary parenthesis,
    // which makes 2.
    const LengthCase cases[] = {
        {"", 0, true},
        {"KALEM", 5, true},
        {"ŞİĞÜÖÇI", 7, true},
        {"İstanbul", 8, true},
        {"\xF0\x9F\x98\x80" "a", 2, true},  // a code point beyond the BMP
        {"\xEF\xBF\xBD", 1, true},          // a real U+FFFD is not damage
        {"\xC3", 1, false},                 // cut short
        {"a\x80" "b", 3, false},            // stray continuation byte
        {"\xC0\xAF", 2, false},             // overlong "/"
        {"\xED\xA0\x80", 3, false},         // encoded surrogate
        {"\xF4\x90\x80\x80", 4, false},     // beyond U+10FFFF
        {"\xC3\x28", 2, false},             // lead byte followed by a non-continuation
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8::Length(c.text), c.length) << c.text;
        EXPECT_EQ(Utf8::IsValid(c.text), c.valid) << c.text;
    }
}

TEST(Utf8, IteratesAndDecodesWithReplacementForDamage) {
    EXPECT_EQ(Utf8::Decode("aŞ\xF0\x9F\x98\x80"), std::u32string({U'a', U'Ş', U'\U0001F600'}));
    // Only the bad byte is replaced; decoding picks up again at the b.
    EXPECT_EQ(Utf8::Decode("a\xFF" "b"), std::u32string({U'a', Utf8::Replacement, U'b'}));

    std::u32string walked;
    std::vector<std::size_t> offsets;
    for (auto it = Utf8::CodePoints("İı").begin(); it != Utf8::CodePoints("İı").end(); ++it) {
        walked.push_back(*it);
        offsets.push_back(it.Offset());
    }
    EXPECT_EQ(walked, U"İı");
    // İ takes two bytes, so the second character starts at byte 2.
    EXPECT_EQ(offsets, (std::vector<std::size_t>{0, 2}));
}

TEST(Utf8, EncodesEveryWidthAndRefusesSurrogates) {
    const std::u32string all = {U'A', U'ğ', U'€', U'\U0001F600'};
    EXPECT_EQ(Utf8::Encode(all), "Ağ€\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf8::Decode(Utf8::Encode(all)), all);
    // Surrogates and values above U+10FFFF have no UTF-8 form, so U+FFFD is written in their
    // place.
    EXPECT_EQ(Utf8::Encode(char32_t{0xD800}), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf8::Encode(char32_t{0x110000}), "\xEF\xBF\xBD");
}

TEST(Utf8, IndexesAndSlicesByCodePoint) {
    // Five characters in eight bytes: Ç, İ and Ç take two each, E and K one each. Index 2
    // therefore starts at byte 4.
    const std::string word = "ÇİÇEK";
    EXPECT_EQ(Utf8::ByteOffset(word, 0), 0u);
    EXPECT_EQ(Utf8::ByteOffset(word, 2), 4u);
    // The index equal to the length is a valid offset, the end of the text, but CodePointAt finds
    // no character there.
    EXPECT_EQ(Utf8::ByteOffset(word, 5), word.size());
    EXPECT_EQ(Utf8::ByteOffset(word, 6), std::nullopt);

    EXPECT_EQ(Utf8::CodePointAt(word, 1), U'İ');
    EXPECT_EQ(Utf8::CodePointAt(word, 5), std::nullopt);
    EXPECT_EQ(Utf8::CharacterAt(word, 3), "E");
    EXPECT_EQ(Utf8::CharacterAt(word, 9), "");

    EXPECT_EQ(Utf8::Substring(word, 1, 3), "İÇE");
    EXPECT_EQ(Utf8::Substring(word, 3), "EK");
    // A count that runs past the end is cut to what is left, and a start past the end gives an
    // empty string.
    EXPECT_EQ(Utf8::Substring(word, 4, 100), "K");
    EXPECT_EQ(Utf8::Substring(word, 5, 1), "");
    EXPECT_EQ(Utf8::Substring(word, 7, 1), "");

    EXPECT_EQ(Utf8::Characters(word), (std::vector<std::string>{"Ç", "İ", "Ç", "E", "K"}));
    // Characters keeps the damaged byte as it is, where Decode would put U+FFFD.
    EXPECT_EQ(Utf8::Characters("a\x80"), (std::vector<std::string>{"a", "\x80"}));
}

TEST(Utf8, SumsUtf16CodeUnits) {
    // Characters above U+FFFF add both halves of their surrogate pair, so U+1F600 gives 0xD83D +
    // 0xDE00 = 112189, not its code point.
    const std::pair<std::string, std::int64_t> cases[] = {
        {"", 0},
        {"A", 65},
        {"AKR", 65 + 75 + 82},
        {"Ş", 0x15E},
        {"ı", 0x131},
        {"\xF0\x9F\x98\x80", 0xD83D + 0xDE00},  // a surrogate pair counts both units
    };
    for (const auto& [text, sum] : cases) {
        EXPECT_EQ(Utf8::Utf16UnitSum(text), sum) << text;
    }
}

}  // namespace
