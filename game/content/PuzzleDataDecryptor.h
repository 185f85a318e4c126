#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/crypto/AesCbc.h"

namespace Crossword {

// Turns one stored puzzle text (Base64 of AES-128-CBC with PKCS7, key = IV = the puzzle key text)
// back into the puzzle's description text. The deciphered bytes end in an inner padding whose last
// byte counts the bytes to drop. Made anew for each puzzle that is loaded.
class PuzzleDataDecryptor {
public:
    // The build's puzzle key text (16 decimal digits). Never log it.
    static std::string_view PuzzleKeyText();

    std::int32_t keySize = 128;
    std::int32_t blockSize = 128;
    std::string ivText{PuzzleKeyText()};
    std::string keyText{PuzzleKeyText()};

    // None when the text is not strict Base64, not whole cipher blocks, badly padded, deciphers to
    // nothing or its inner count exceeds its length. Bytes that are not UTF-8 come out as U+FFFD.
    std::optional<std::string> DecryptBase64(std::string_view stored) const;

    static std::optional<std::vector<std::uint8_t>> DecryptBytes(std::span<const std::uint8_t> cipherText,
                                                                 std::int32_t keySize, std::int32_t blockSize,
                                                                 std::string_view ivText, std::string_view keyText);
    // None when the sizes do not fit AES or the texts' byte lengths.
    static std::optional<Crypto::AesCbc> CreateCipher(std::int32_t keySize, std::int32_t blockSize,
                                                      std::string_view ivText, std::string_view keyText);
    // The leading (length - last byte) bytes; none for no bytes or a count beyond the length.
    static std::optional<std::vector<std::uint8_t>> StripInnerPadding(std::span<const std::uint8_t> bytes);
};

}  // namespace Crossword
