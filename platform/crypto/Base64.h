#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Crypto {

// Standard-alphabet Base64 with "=" padding.
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // Strict: the length is a multiple of 4, only alphabet characters (no whitespace), padding only
    // as the last one or two characters, and the bits that padding leaves over are zero. Anything
    // else is none.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace Crypto
