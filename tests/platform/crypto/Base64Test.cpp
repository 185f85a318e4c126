/*
 * Checks that encoding and strict decoding are inverses on the known vectors and on all byte
 * values, and that malformed text is refused.
 */
#include "platform/crypto/Base64.h"

#include <gtest/gtest.h>

namespace {

using Crypto::Base64;

std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

TEST(Base64, RfcVectorsRoundTrip) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, coded] : vectors) {
        EXPECT_EQ(Base64::Encode(Bytes(plain)), coded);
        EXPECT_EQ(Base64::Decode(coded), Bytes(plain)) << coded;
    }
    const std::vector<std::uint8_t> all = [] {
        std::vector<std::uint8_t> v;
        for (int i = 0; i < 256; ++i) v.push_back(static_cast<std::uint8_t>(i));
        return v;
    }();
    // 256 bytes are 85 groups of three and one left over, so this also covers the two-sign ending.
    EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);
}

TEST(Base64, RefusesAnythingNotStrict) {
    // "Zh==" and "Zm9=" have the right shape but carry non-zero bits past the last byte: h is 33,
    // whose low four bits are 0001.
    for (const char* bad : {"Zg=", "Zg", "Zm9vY", "Zm9v\n", " Zm9v", "Zm 9v", "Zm9-", "Zm9_", "Z===", "====", "Zg==Zg==",
                            "Zm=v", "Zh==", "Zm9=", "Zm\0v"}) {
        EXPECT_FALSE(Base64::Decode(bad)) << bad;
    }
    // The explicit length keeps the zero byte inside the text; as a plain C string it would end
    // after "Zm".
    EXPECT_FALSE(Base64::Decode(std::string_view("Zm\0v", 4)));
}

}  // namespace
