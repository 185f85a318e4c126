#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/json/StringMapLookup.h"

namespace Crossword {

// One puzzle's text from its pack's text resource "PuzzleData/Packs/tr/<pack>": a JSON object from
// resource puzzle identifier to stored (enciphered) text. The pack's text is read again for every
// lookup; nothing is cached.
class PuzzleTextLookup {
public:
    static constexpr std::string_view ResourceFolder = "PuzzleData/Packs/tr/";

    // The stored text of `puzzleId` in a pack's text, as reading the whole text into a map would give
    // it (Missing, or Malformed when the text is not an object of strings). No log lines.
    static Json::StringMapLookup::Result FindStoredText(std::string_view packText, std::string_view puzzleId);

    // The whole lookup with its error lines: the resource, the member, and its deciphering. None for
    // a pack identifier that is not of the strict form, a missing resource, a text that is not an
    // object of strings, a missing member or a stored text that does not decipher.
    static std::optional<std::string> LoadPuzzleText(std::string_view packResourceId, std::string_view puzzleResourceId);
};

}  // namespace Crossword
