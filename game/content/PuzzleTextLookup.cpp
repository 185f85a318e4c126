/*
 * Fetches one puzzle's text: it loads the pack's text resource, finds the stored entry by puzzle
 * identifier and deciphers it. LoadPuzzleText runs these steps and writes an error line for the
 * one that fails, whereas FindStoredText only reports a status.
 */
#include "game/content/PuzzleTextLookup.h"

#include "game/content/PuzzleDataDecryptor.h"
#include "game/content/PuzzleIdentifiers.h"
#include "platform/app/Resources.h"
#include "platform/log/Log.h"

namespace Crossword {

Json::StringMapLookup::Result PuzzleTextLookup::FindStoredText(std::string_view packText, std::string_view puzzleId) {
    return Json::StringMapLookup::Find(packText, puzzleId);
}

std::optional<std::string> PuzzleTextLookup::LoadPuzzleText(std::string_view packResourceId,
                                                            std::string_view puzzleResourceId) {
    const std::string pack(packResourceId);
    std::optional<std::string> packText;
    // The identifier is checked before it is joined to the resource path. A refused one leaves
    // `packText` empty, so the warning is followed by the error below, and both cases share one
    // exit.
    if (PuzzleIdentifiers::IsValidPackId(packResourceId)) {
        packText = Engine::Resources::LoadText(std::string(ResourceFolder) + pack);
    } else {
        Engine::Log::Warning("[GameManager] pack id refused for a resource path: " + pack);
    }
    if (!packText) {
        Engine::Log::Error("[GameManager] text asset is null for pack: " + pack);
        return std::nullopt;
    }
    const Json::StringMapLookup::Result found = FindStoredText(*packText, puzzleResourceId);
    switch (found.status) {
        case Json::StringMapLookup::Status::Malformed:
            Engine::Log::Error("[GameManager] text asset is not a map of puzzle texts for pack: " + pack);
            return std::nullopt;
        case Json::StringMapLookup::Status::Missing:
            Engine::Log::Error("[GameManager] puzzle id not found in json: " + std::string(puzzleResourceId));
            return std::nullopt;
        case Json::StringMapLookup::Status::Found: break;
    }
    // The temporary decryptor uses its default sizes and the build's key text. On failure the
    // empty optional falls through to the final return after the error line.
    std::optional<std::string> text = PuzzleDataDecryptor().DecryptBase64(found.value);
    if (!text) {
        Engine::Log::Error("[GameManager] puzzle data could not be deciphered: " + std::string(puzzleResourceId));
    }
    return text;
}

}  // namespace Crossword
