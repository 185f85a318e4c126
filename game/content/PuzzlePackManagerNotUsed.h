#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace Crossword {

// Unpacks an enciphered zip archive of puzzle packs from the read-only data folder into
// "PuzzlePacks" of the persistent data folder when its scene starts. Nothing refers to it and nothing
// reads the unpacked files; it works only where a scene builder places it. The archive is a zip
// enciphered with AES-256-CBC and PKCS7, its key and initialisation vector derived from
// `packPassword` with PBKDF2-HMAC-SHA1 (10000 iterations) and the two salts below, which must be the
// ones the archive was made with. None of these values is ever logged.
class PuzzlePackManagerNotUsed : public Engine::Component {
    ENGINE_COMPONENT(PuzzlePackManagerNotUsed)

public:
    static constexpr int DerivationIterations = 10000;
    static constexpr std::string_view TargetFolderName = "PuzzlePacks";

    std::string packFileName = "m01.zip";
    // The build setting BULMACA_PACK_ARCHIVE_PASSWORD.
    static std::string DefaultPackPassword();

    std::string packPassword = DefaultPackPassword();
    std::array<std::uint8_t, 8> keySalt{0x6b, 0x31, 0xd2, 0x09, 0x5e, 0xa7, 0x40, 0xc3};
    std::array<std::uint8_t, 8> ivSalt{0x19, 0xe4, 0x7a, 0xb0, 0x33, 0x8f, 0xd6, 0x52};

    // None when the bytes are not whole cipher blocks or the padding is wrong (a wrong password or salt).
    std::optional<std::vector<std::uint8_t>> DecryptPack(std::span<const std::uint8_t> bytes,
                                                         std::string_view password) const;
    std::optional<std::vector<std::uint8_t>> DeriveKey(std::string_view password, std::size_t length) const;
    std::optional<std::vector<std::uint8_t>> DeriveIv(std::string_view password, std::size_t length) const;
    // Writes every file entry under the folder, creating folders and replacing files; entry names that
    // would leave the folder are refused. False when the bytes are not an archive or a file cannot be
    // written; files written before stay.
    static bool ExtractZip(std::vector<std::uint8_t> bytes, const std::filesystem::path& targetFolder);

protected:
    void OnStart() override;
};

}  // namespace Crossword
