#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Encipher {

// Turns a plaintext pack source (a JSON object from resource puzzle identifier to description object)
// into the pack's text resource: the same identifiers, in the same order, each mapped to
// Base64(AES-128-CBC(PKCS7(compact description + inner padding))). The inner padding is 1 to 16 bytes,
// each holding their count, the count chosen from a hash of the identifier, so that the output
// depends only on the source and the key.
class PackEncipherer {
public:
    // The build's puzzle key text.
    static std::string_view BuildKeyText();

    // 1 to 16.
    static std::size_t InnerPaddingLength(std::string_view puzzleId);
    static std::string EncipherDescription(std::string_view puzzleId, std::string_view compactJson,
                                           std::string_view keyText);
    // None, with `error` set, when the source is not an object of description objects.
    static std::optional<std::string> EncipherPack(std::string_view sourceText, std::string_view keyText,
                                                   std::string& error);

    struct Output {
        std::filesystem::path file;
        std::string text;
    };
    // Every "<packId>.json" of the folder (in name order) with the file it becomes under `outFolder`.
    static std::optional<std::vector<Output>> EncipherFolder(const std::filesystem::path& sourceFolder,
                                                             const std::filesystem::path& outFolder,
                                                             std::string_view keyText, std::string& error);
};

}  // namespace Encipher
