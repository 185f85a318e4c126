/*
 * Encrypts and decrypts whole buffers through OpenSSL's EVP calls, with the key and initialisation
 * vector that Create has checked and copied. Because Create refuses key lengths that CipherFor
 * does not know, the later lookups by key_.size() cannot give null. Each call makes its own
 * context and starts from the stored vector, so no state passes from one call to the next.
 */
#include "platform/crypto/AesCbc.h"

#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>

namespace Crypto {
namespace {

const EVP_CIPHER* CipherFor(std::size_t keyBytes) {
    switch (keyBytes) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

struct ContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

}  // namespace

std::optional<AesCbc> AesCbc::Create(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
    if (!CipherFor(key.size()) || iv.size() != BlockBytes) return std::nullopt;
    return AesCbc(std::vector<std::uint8_t>(key.begin(), key.end()), std::vector<std::uint8_t>(iv.begin(), iv.end()));
}

std::optional<std::vector<std::uint8_t>> AesCbc::Decrypt(std::span<const std::uint8_t> cipherText) const {
    if (cipherText.empty() || cipherText.size() % BlockBytes != 0) return std::nullopt;
    Context ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    // The spare block is room that EVP_DecryptUpdate may ask for beyond the input size. It holds
    // back the last block until EVP_DecryptFinal_ex has checked the padding: 32 bytes that hold 20
    // bytes of text come out as 16 and then 4.
    std::vector<std::uint8_t> out(cipherText.size() + BlockBytes);
    int written = 0;
    int last = 0;
    const bool ok =
        EVP_DecryptInit_ex(ctx.get(), CipherFor(key_.size()), nullptr, key_.data(), iv_.data()) == 1 &&
        EVP_DecryptUpdate(ctx.get(), out.data(), &written, cipherText.data(), static_cast<int>(cipherText.size())) == 1 &&
        EVP_DecryptFinal_ex(ctx.get(), out.data() + written, &last) == 1;
    if (!ok) {
        // A failed call leaves entries in OpenSSL's error queue for this thread; they are cleared
        // so that later OpenSSL code does not take them for its own.
        ERR_clear_error();
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

std::vector<std::uint8_t> AesCbc::Encrypt(std::span<const std::uint8_t> plainText) const {
    Context ctx(EVP_CIPHER_CTX_new());
    // Padding adds 1 to 16 bytes, so the output can be a full block longer: 16 bytes in give 32
    // out.
    std::vector<std::uint8_t> out(plainText.size() + BlockBytes);
    int written = 0;
    int last = 0;
    const bool ok =
        ctx && EVP_EncryptInit_ex(ctx.get(), CipherFor(key_.size()), nullptr, key_.data(), iv_.data()) == 1 &&
        EVP_EncryptUpdate(ctx.get(), out.data(), &written, plainText.data(), static_cast<int>(plainText.size())) == 1 &&
        EVP_EncryptFinal_ex(ctx.get(), out.data() + written, &last) == 1;
    if (!ok) {
        ERR_clear_error();
        // Padding makes a successful result at least one block long, so an empty vector means
        // failure.
        return {};
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

}  // namespace Crypto
