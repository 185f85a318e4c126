/*
 * Turns plaintext pack sources into enciphered pack texts, one JSON object in and one out, with no
 * clock or random input. EncipherFolder lists and sorts the sources, hands each text to
 * EncipherPack, and that passes each description in compact form to EncipherDescription. Failures
 * travel back as an empty optional with the reason in `error`, and each level adds what it knows,
 * such as the file name. Nothing is written here: the caller receives paths and texts and decides
 * what to do with them.
 */
#include "tools/encipher/PackEncipherer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/app/Files.h"
#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Base64.h"

#ifndef BULMACA_PUZZLE_KEY
#error "BULMACA_PUZZLE_KEY must be defined by the build"
#endif

namespace Encipher {
namespace {

// A view, not a copy, so the result must not outlive the text behind it.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::uint32_t Fnv1a(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (char c : text) {
        // Where char is signed, a byte above 127 would sign-extend and disturb the upper bits of
        // the hash, so it is narrowed to unsigned first.
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return h;
}

}  // namespace

std::string_view PackEncipherer::BuildKeyText() {
    static constexpr char key[] = BULMACA_PUZZLE_KEY;
    // The minus one drops the terminating null of the literal. The array is static, so the view
    // stays valid for the whole run.
    return {key, sizeof key - 1};
}

// Taking the remainder by 16 and adding one keeps the count from ever being 0. An empty identifier
// leaves the hash at 2166136261, whose remainder is 5, so the length is 6.
std::size_t PackEncipherer::InnerPaddingLength(std::string_view puzzleId) { return 1 + Fnv1a(puzzleId) % 16; }

std::string PackEncipherer::EncipherDescription(std::string_view puzzleId, std::string_view compactJson,
                                                std::string_view keyText) {
    std::vector<std::uint8_t> plain(compactJson.begin(), compactJson.end());
    const std::size_t padding = InnerPaddingLength(puzzleId);
    // Each added byte holds the count, so a reader can strip the padding by looking at the last
    // byte alone. With 20 bytes of JSON and a padding of 6, the cipher receives 26 bytes.
    plain.insert(plain.end(), padding, static_cast<std::uint8_t>(padding));
    const auto cipher = Crypto::AesCbc::Create(Bytes(keyText), Bytes(keyText));
    if (!cipher) return {};
    return Crypto::Base64::Encode(cipher->Encrypt(plain));
}

std::optional<std::string> PackEncipherer::EncipherPack(std::string_view sourceText, std::string_view keyText,
                                                        std::string& error) {
    if (keyText.size() != 16) {
        error = "the key text must have 16 characters";
        return std::nullopt;
    }
    // The false argument makes malformed JSON come back as a discarded value instead of an
    // exception. The ordered type keeps the identifiers in source order, where plain json would
    // sort them.
    const nlohmann::ordered_json source = nlohmann::ordered_json::parse(sourceText, nullptr, false);
    if (source.is_discarded() || !source.is_object()) {
        error = "the source is not a JSON object";
        return std::nullopt;
    }
    std::string out = "{";
    bool first = true;
    for (const auto& [id, description] : source.items()) {
        if (!description.is_object()) {
            error = "the description of " + id + " is not an object";
            return std::nullopt;
        }
        const std::string compact = description.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::strict);
        out += first ? "\n" : ",\n";
        first = false;
        // The identifier goes through dump so that quotes and backslashes are escaped. The Base64
        // alphabet needs no escaping, so plain quotes around it are enough.
        out += nlohmann::ordered_json(id).dump() + ":\"" + EncipherDescription(id, compact, keyText) + "\"";
    }
    // An empty source object gives "{}" and a newline, because no entry has started a line.
    out += first ? "}\n" : "\n}\n";
    return out;
}

std::optional<std::vector<PackEncipherer::Output>> PackEncipherer::EncipherFolder(
    const std::filesystem::path& sourceFolder, const std::filesystem::path& outFolder, std::string_view keyText,
    std::string& error) {
    std::vector<std::filesystem::path> sources;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(sourceFolder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") sources.push_back(entry.path());
    // A folder that cannot be opened yields an empty iteration, so the code must be tested after
    // the loop to tell this from a folder without sources.
    if (ec) {
        error = "cannot list " + sourceFolder.string();
        return std::nullopt;
    }
    // Directory iteration has no specified order; sorting makes the output order and the first
    // reported error repeatable.
    std::sort(sources.begin(), sources.end());
    std::vector<Output> outputs;
    for (const auto& file : sources) {
        const std::optional<std::string> text = Engine::Files::ReadText(file);
        if (!text) {
            error = "cannot read " + file.string();
            return std::nullopt;
        }
        std::optional<std::string> enciphered = EncipherPack(*text, keyText, error);
        if (!enciphered) {
            error = file.filename().string() + ": " + error;
            return std::nullopt;
        }
        // For example, "a.json" becomes "a.txt" under the output folder.
        outputs.push_back({outFolder / (file.stem().string() + ".txt"), std::move(*enciphered)});
    }
    return outputs;
}

}  // namespace Encipher
