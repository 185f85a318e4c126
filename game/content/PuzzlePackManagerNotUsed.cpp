/*
 * Reads an enciphered archive from the read-only data folder, deciphers it in memory and unpacks
 * it into the persistent data folder. OnStart drives the steps in that order and stops at the
 * first failure with an error line that names the file but not the password. DecryptPack gets its
 * key and initialisation vector from the two derivation methods, which differ only in their salt.
 */
#include "game/content/PuzzlePackManagerNotUsed.h"

#include "platform/app/Application.h"
#include "platform/app/Files.h"
#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/log/Log.h"
#include "platform/zip/Archive.h"

namespace Crossword {

std::string PuzzlePackManagerNotUsed::DefaultPackPassword() { return BULMACA_PACK_ARCHIVE_PASSWORD; }


void PuzzlePackManagerNotUsed::OnStart() {
    const std::filesystem::path archive = Engine::Application::ReadOnlyDataPath() / packFileName;
    const std::optional<std::vector<std::uint8_t>> bytes = Engine::Files::ReadBytes(archive);
    if (!bytes) {
        Engine::Log::Error("[PuzzlePackManagerNotUsed] pack archive cannot be read: " + archive.string());
        return;
    }
    std::optional<std::vector<std::uint8_t>> plain = DecryptPack(*bytes, packPassword);
    if (!plain) {
        Engine::Log::Error("[PuzzlePackManagerNotUsed] pack archive cannot be deciphered: " + packFileName);
        return;
    }
    const std::filesystem::path target = Engine::Application::PersistentDataPath() / TargetFolderName;
    // The deciphered bytes are moved, not copied, so `plain` must not be used after this call.
    if (!ExtractZip(std::move(*plain), target)) {
        Engine::Log::Error("[PuzzlePackManagerNotUsed] pack archive cannot be unpacked: " + packFileName);
    }
}

std::optional<std::vector<std::uint8_t>> PuzzlePackManagerNotUsed::DecryptPack(std::span<const std::uint8_t> bytes,
                                                                               std::string_view password) const {
    // The lengths are in bytes: 256 / 8 = 32 for the key and 128 / 8 = 16, one AES block, for the
    // initialisation vector.
    const std::optional<std::vector<std::uint8_t>> key = DeriveKey(password, 256 / 8);
    const std::optional<std::vector<std::uint8_t>> iv = DeriveIv(password, 128 / 8);
    if (!key || !iv) return std::nullopt;
    const std::optional<Crypto::AesCbc> cipher = Crypto::AesCbc::Create(*key, *iv);
    if (!cipher) return std::nullopt;
    return cipher->Decrypt(bytes);
}

std::optional<std::vector<std::uint8_t>> PuzzlePackManagerNotUsed::DeriveKey(std::string_view password,
                                                                             std::size_t length) const {
    return Crypto::Pbkdf2::HmacSha1(password, keySalt, DerivationIterations, length);
}

// The separate salt matters: with the key's salt, the same password and iteration count would
// yield the first 16 bytes of the key again.
std::optional<std::vector<std::uint8_t>> PuzzlePackManagerNotUsed::DeriveIv(std::string_view password,
                                                                            std::size_t length) const {
    return Crypto::Pbkdf2::HmacSha1(password, ivSalt, DerivationIterations, length);
}

bool PuzzlePackManagerNotUsed::ExtractZip(std::vector<std::uint8_t> bytes, const std::filesystem::path& targetFolder) {
    const std::optional<Zip::Archive> archive = Zip::Archive::OpenMemory(std::move(bytes));
    // The test of `archive` comes first, so bytes that do not open as an archive give false before
    // anything is extracted.
    return archive && archive->ExtractAll(targetFolder);
}

}  // namespace Crossword
