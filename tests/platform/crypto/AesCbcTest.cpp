/*
 * Checks the CBC cipher and the key derivation against known results, then the cipher's padding
 * and its handling of bad input. Two small helpers turn literals into the byte vectors used as
 * keys, initial vectors and expected output. A cipher comes from Create, and both Create and
 * Decrypt report a refusal through a result that tests false, so the tests look at that result
 * instead of catching exceptions.
 */
#include "platform/crypto/AesCbc.h"

#include <gtest/gtest.h>

#include "platform/crypto/Pbkdf2.h"

namespace {

using Crypto::AesCbc;

std::vector<std::uint8_t> Hex(std::string_view hex) {
    std::vector<std::uint8_t> out;
    // Testing i + 1 against the size keeps the subtraction out of unsigned arithmetic, so empty
    // text gives an empty vector. A last digit without a partner is dropped: "abc" gives the
    // single byte 0xab.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// NIST SP 800-38A, F.2.1 and F.2.5: the first block of the cipher text does not depend on the padding.
TEST(AesCbc, MatchesNistVectors) {
    const auto plain = Hex("6bc1bee22e409f96e93d7e117393172a");
    const auto iv = Hex("000102030405060708090a0b0c0d0e0f");
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"2b7e151628aed2a6abf7158809cf4f3c", "7649abac8119b246cee98e9b12e9197d"},
        {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4", "f58c4c04d6e5f1ba779eabfb5f7bfbd6"}};
    for (const auto& [key, first] : cases) {
        const auto cipher = AesCbc::Create(Hex(key), iv);
        ASSERT_TRUE(cipher);
        const auto out = cipher->Encrypt(plain);
        // The 16 plain bytes fill a block exactly, and padding still adds a whole block, hence 32.
        // The published value covers only the first 16 of them.
        ASSERT_EQ(out.size(), 32u);
        EXPECT_EQ(std::vector<std::uint8_t>(out.begin(), out.begin() + 16), Hex(first));
        EXPECT_EQ(cipher->Decrypt(out), plain);
    }
}

TEST(AesCbc, PaddingRoundTripsEveryLength) {
    const auto cipher = AesCbc::Create(Bytes("4732471967741501"), Bytes("4732471967741501"));
    ASSERT_TRUE(cipher);
    for (std::size_t n = 0; n <= 33; ++n) {
        const std::vector<std::uint8_t> plain(n, static_cast<std::uint8_t>(n));
        const auto out = cipher->Encrypt(plain);
        // Padding adds at least one byte: n = 15 gives 16, n = 16 gives 32 and n = 33 gives 48.
        EXPECT_EQ(out.size(), (n / 16 + 1) * 16);
        EXPECT_EQ(cipher->Decrypt(out), plain) << n;
    }
}

TEST(AesCbc, RefusesBadInputWithoutThrowing) {
    const auto key = Bytes("4732471967741501");
    EXPECT_FALSE(AesCbc::Create(Bytes("short"), key));
    EXPECT_FALSE(AesCbc::Create(key, Bytes("short")));
    const auto cipher = AesCbc::Create(key, key);
    ASSERT_TRUE(cipher);
    // Even an empty plain text encrypts to one block, so empty input cannot be a cipher text.
    EXPECT_FALSE(cipher->Decrypt({}));
    const auto good = cipher->Encrypt(Bytes("bulmaca"));
    // Seven plain bytes make one 16-byte block; 15 bytes are not a whole number of blocks.
    EXPECT_FALSE(cipher->Decrypt(std::span(good).first(15)));
    const auto other = AesCbc::Create(Bytes("0000000000000000"), key);
    int refused = 0;
    // A wrong key almost always leaves bad padding; the rare lucky padding must still not crash.
    for (int i = 0; i < 20; ++i) {
        auto damaged = good;
        // The mask runs from 1 to 20 and is never zero, so each copy really differs from the good
        // block. The position wraps, so i = 16 changes byte 0 again, with mask 17.
        damaged[static_cast<std::size_t>(i % 16)] ^= static_cast<std::uint8_t>(i + 1);
        if (!other->Decrypt(damaged)) ++refused;
    }
    EXPECT_GT(refused, 10);
}

TEST(Pbkdf2, MatchesRfc6070) {
    const auto salt = Bytes("salt");
    EXPECT_EQ(Crypto::Pbkdf2::HmacSha1("password", salt, 1, 20), Hex("0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"));
    EXPECT_EQ(Crypto::Pbkdf2::HmacSha1("password", salt, 4096, 20), Hex("4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"));
    // An iteration count of zero gives no key at all, not an empty or unhashed one.
    EXPECT_FALSE(Crypto::Pbkdf2::HmacSha1("password", salt, 0, 20));
}

}  // namespace
