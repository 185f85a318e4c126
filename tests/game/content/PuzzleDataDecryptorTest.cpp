/*
 * Encrypts small plaintexts, feeds the stored form to DecryptBase64 and checks what comes back.
 * Stored text passes through three layers on the way in: Base64, AES-CBC with the cipher's own
 * padding, and an inner padding whose last byte gives the number of bytes to drop. Stored undoes
 * none of these but builds the outer two, while WithPadding adds the inner one, so each case can
 * spoil one layer at a time. A failure in a layer shows as nullopt rather than as an exception or
 * a partial text.
 */
#include "game/content/PuzzleDataDecryptor.h"

#include <gtest/gtest.h>

#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Base64.h"

namespace {

using Crossword::PuzzleDataDecryptor;

std::span<const std::uint8_t> Bytes(std::string_view s) { return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()}; }

// The stored form of exactly these plaintext bytes under the build's key.
std::string Stored(const std::vector<std::uint8_t>& plain, std::string_view key = PuzzleDataDecryptor::PuzzleKeyText()) {
    // The same characters serve as key and initialization vector, matching the decryptor, whose
    // ivText equals its keyText. The result is dereferenced without a check, so a caller's key
    // must have a length that Create accepts, such as 16 characters.
    const auto cipher = Crypto::AesCbc::Create(Bytes(key), Bytes(key));
    return Crypto::Base64::Encode(cipher->Encrypt(plain));
}

std::vector<std::uint8_t> WithPadding(std::string_view text, std::vector<std::uint8_t> padding) {
    std::vector<std::uint8_t> v(text.begin(), text.end());
    v.insert(v.end(), padding.begin(), padding.end());
    return v;
}

// Sizes are in bits: 128 bits are 16 bytes, hence one digit per key byte.
TEST(PuzzleDataDecryptor, KeyTextIsSixteenDigits) {
    const PuzzleDataDecryptor d;
    EXPECT_EQ(d.keySize, 128);
    EXPECT_EQ(d.blockSize, 128);
    ASSERT_EQ(d.keyText.size(), 16u);
    EXPECT_EQ(d.ivText, d.keyText);
    for (char c : d.keyText) EXPECT_TRUE(c >= '0' && c <= '9');
}

// The last byte n counts itself, so n bytes go in total. For "ab" plus {3} the length is 3 and
// nothing remains, which is still a valid empty text; with {4} the count exceeds the 3 bytes and
// the result is nullopt.
TEST(PuzzleDataDecryptor, InnerPaddingCases) {
    const std::string text = R"({"cols":4,"rows":4,"cells":[]})";
    const struct {
        const char* label;
        std::vector<std::uint8_t> plain;
        std::optional<std::string> expected;
    } cases[] = {
        {"one byte", WithPadding(text, {1}), text},
        {"sixteen bytes", WithPadding(text, std::vector<std::uint8_t>(16, 16)), text},
        {"count zero keeps every byte", WithPadding(text, {0}), text + std::string(1, '\0')},
        {"any filler before the count", WithPadding(text, {7, 7, 3}), text},
        {"count equal to the length", WithPadding("ab", {3}), std::string()},
        {"count beyond the length", WithPadding("ab", {4}), std::nullopt},
        {"turkish text", WithPadding("{\"v\":\"Ş\"}", {2, 2}), std::string("{\"v\":\"Ş\"}")},
    };
    const PuzzleDataDecryptor d;
    for (const auto& c : cases) EXPECT_EQ(d.DecryptBase64(Stored(c.plain)), c.expected) << c.label;
}

TEST(PuzzleDataDecryptor, FaultyStoredTextsGiveNothing) {
    const PuzzleDataDecryptor d;
    const std::string good = Stored(WithPadding("{}", {1}));
    ASSERT_EQ(d.DecryptBase64(good), "{}");
    std::string flipped = good;
    // Swapping between two letters of the Base64 alphabet guarantees a change that still decodes,
    // so the damage reaches the cipher.
    flipped[0] = flipped[0] == 'A' ? 'B' : 'A';
    const std::vector<std::uint8_t> oneBlockOfPaddingOnly;
    const std::pair<const char*, std::string> cases[] = {
        {"not base64", "%%%%"},
        {"whitespace", good.substr(0, 4) + "\n" + good.substr(4)},
        {"base64 cut short", good.substr(0, good.size() - 1)},
        {"not whole blocks", Crypto::Base64::Encode(std::vector<std::uint8_t>(15, 1))},
        {"empty", ""},
        {"wrong key", Stored(WithPadding("{}", {1}), "0000000000000000")},
        {"deciphers to nothing", Stored(oneBlockOfPaddingOnly)},
    };
    for (const auto& [label, stored] : cases) EXPECT_EQ(d.DecryptBase64(stored), std::nullopt) << label;
    // A damaged first block changes the first plaintext block only: padding still reads, text differs.
    EXPECT_NE(d.DecryptBase64(flipped), std::optional<std::string>("{}"));
}

// Calls the stripping step without a cipher: 'a','b','c',2 loses the 2 and the 'c'. Empty input
// has no count byte to read, so it gives nullopt, unlike a count that uses up the whole text.
// CreateCipher takes sizes in bits and gives nothing when the stated key size disagrees with 16
// characters of key, or when the block size is not the 128 bits AES works with.
TEST(PuzzleDataDecryptor, StripInnerPadding) {
    const std::vector<std::uint8_t> bytes{'a', 'b', 'c', 2};
    EXPECT_EQ(PuzzleDataDecryptor::StripInnerPadding(bytes), (std::vector<std::uint8_t>{'a', 'b'}));
    EXPECT_EQ(PuzzleDataDecryptor::StripInnerPadding(std::vector<std::uint8_t>{'a', 0}), (std::vector<std::uint8_t>{'a', 0}));
    EXPECT_EQ(PuzzleDataDecryptor::StripInnerPadding(std::vector<std::uint8_t>{}), std::nullopt);
    EXPECT_FALSE(PuzzleDataDecryptor::CreateCipher(256, 128, "4732471967741501", "4732471967741501"));
    EXPECT_FALSE(PuzzleDataDecryptor::CreateCipher(128, 256, "4732471967741501", "4732471967741501"));
    EXPECT_TRUE(PuzzleDataDecryptor::CreateCipher(128, 128, "4732471967741501", "4732471967741501"));
}

}  // namespace
