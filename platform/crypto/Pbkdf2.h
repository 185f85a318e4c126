#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Crypto {

// Password-based key derivation (RFC 2898).
class Pbkdf2 {
public:
    // `length` bytes from the UTF-8 bytes of the password; none when the iterations are not positive.
    static std::optional<std::vector<std::uint8_t>> HmacSha1(std::string_view password,
                                                             std::span<const std::uint8_t> salt, int iterations,
                                                             std::size_t length);
};

}  // namespace Crypto
