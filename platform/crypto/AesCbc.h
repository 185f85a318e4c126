#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Crypto {

// AES in CBC mode with PKCS7 padding (OpenSSL EVP). The key length picks the variant: 16, 24 or 32
// bytes for AES-128, -192 or -256; the block, and so the initialisation vector, is 16 bytes. Key
// material is held only here and never logged.
class AesCbc {
public:
    static constexpr std::size_t BlockBytes = 16;

    // None when the key or initialisation vector has a length the cipher does not take.
    static std::optional<AesCbc> Create(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv);

    // None when the input is not a whole number of blocks (an empty input included) or its padding
    // is wrong; never throws.
    std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> cipherText) const;
    std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> plainText) const;

    std::size_t KeyBits() const { return key_.size() * 8; }

private:
    AesCbc(std::vector<std::uint8_t> key, std::vector<std::uint8_t> iv) : key_(std::move(key)), iv_(std::move(iv)) {}
    std::vector<std::uint8_t> key_;
    std::vector<std::uint8_t> iv_;
};

}  // namespace Crypto
