/*
 * Turns a stored puzzle text back into plain text: Base64 is decoded, the bytes are deciphered
 * with AES-CBC, an inner padding is dropped and the rest is returned as valid UTF-8. DecryptBase64
 * runs these steps in order, and the first one that fails ends the chain with nullopt and no log
 * line. The static helpers take sizes and texts as arguments; DecryptBase64 passes them the
 * object's own fields.
 */
#include "game/content/PuzzleDataDecryptor.h"

#include "platform/crypto/Base64.h"
#include "platform/text/Utf8.h"

#ifndef BULMACA_PUZZLE_KEY
#error "BULMACA_PUZZLE_KEY must be defined by the build"
#endif

namespace Crossword {
namespace {

// The span views the caller's characters without a copy, so the text must outlive it.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::string_view PuzzleDataDecryptor::PuzzleKeyText() {
    static constexpr char key[] = BULMACA_PUZZLE_KEY;
    // The array size counts the terminating zero, hence 17 for 16 digits; the returned view leaves
    // that zero out.
    static_assert(sizeof key == 17, "the puzzle key text has 16 digits");
    return {key, 16};
}

std::optional<Crypto::AesCbc> PuzzleDataDecryptor::CreateCipher(std::int32_t keySize, std::int32_t blockSize,
                                                                std::string_view ivText, std::string_view keyText) {
    // Sizes are in bits and the key text counts one byte per character: 16 characters give 16 * 8
    // = 128. Testing for a positive size first keeps a negative one from becoming a huge unsigned
    // number in the cast.
    if (blockSize != 128 || keySize <= 0 || static_cast<std::size_t>(keySize) != keyText.size() * 8) return std::nullopt;
    return Crypto::AesCbc::Create(Bytes(keyText), Bytes(ivText));
}

std::optional<std::vector<std::uint8_t>> PuzzleDataDecryptor::DecryptBytes(std::span<const std::uint8_t> cipherText,
                                                                           std::int32_t keySize, std::int32_t blockSize,
                                                                           std::string_view ivText,
                                                                           std::string_view keyText) {
    const std::optional<Crypto::AesCbc> cipher = CreateCipher(keySize, blockSize, ivText, keyText);
    if (!cipher) return std::nullopt;
    return cipher->Decrypt(cipherText);
}

std::optional<std::vector<std::uint8_t>> PuzzleDataDecryptor::StripInnerPadding(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return std::nullopt;
    // With 10 bytes ending in 3, the first 7 remain. A count equal to the length gives an empty
    // but valid result.
    const std::size_t drop = bytes.back();
    if (drop > bytes.size()) return std::nullopt;
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end() - static_cast<std::ptrdiff_t>(drop));
}

std::optional<std::string> PuzzleDataDecryptor::DecryptBase64(std::string_view stored) const {
    const std::optional<std::vector<std::uint8_t>> cipherText = Crypto::Base64::Decode(stored);
    if (!cipherText) return std::nullopt;
    const std::optional<std::vector<std::uint8_t>> plain = DecryptBytes(*cipherText, keySize, blockSize, ivText, keyText);
    if (!plain) return std::nullopt;
    const std::optional<std::vector<std::uint8_t>> inner = StripInnerPadding(*plain);
    if (!inner) return std::nullopt;
    std::string text(inner->begin(), inner->end());
    if (!Text::Utf8::IsValid(text)) text = Text::Utf8::Encode(Text::Utf8::Decode(text));
    return text;
}

}  // namespace Crossword
