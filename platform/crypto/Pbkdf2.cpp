/*
 * Derives key bytes from a password and salt with OpenSSL's PBKDF2 over HMAC-SHA-1, giving none
 * when the arguments are refused or the call fails.
 */
#include "platform/crypto/Pbkdf2.h"

#include <openssl/err.h>
#include <openssl/evp.h>

namespace Crypto {

std::optional<std::vector<std::uint8_t>> Pbkdf2::HmacSha1(std::string_view password,
                                                          std::span<const std::uint8_t> salt, int iterations,
                                                          std::size_t length) {
    if (iterations <= 0) return std::nullopt;
    std::vector<std::uint8_t> out(length);
    // A zero length gives an empty result, not none, and OpenSSL is not called for it.
    if (length == 0) return out;
    const int ok = PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                                          static_cast<int>(salt.size()), iterations, static_cast<int>(length),
                                          out.data());
    if (ok != 1) {
        ERR_clear_error();
        return std::nullopt;
    }
    return out;
}

}  // namespace Crypto
