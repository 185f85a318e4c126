#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Crossword {

// The saved text of an unfinished puzzle: "flags;word hints;five-letter hints;progress", the flags as
// CellFlagsCodec writes them. The record a puzzle reads before its first save has no progress field
// ("0;3;3"). Numbers are locale-free.
struct PuzzleRecord {
    std::string flags;
    std::optional<std::int32_t> wordHints;  // none: the field is not a number
    std::optional<std::int32_t> fiveLetterHints;
    std::optional<std::string> progress;  // the field as written; none: there is no fourth field

    // Writes the fields; a hint count that is none is written as 0.
    std::string Encode() const;
    // None under three fields; fields after the fourth are ignored.
    static std::optional<PuzzleRecord> Decode(std::string_view text);

    static PuzzleRecord Make(std::string flags, std::int32_t wordHints, std::int32_t fiveLetterHints, float progress);
    static PuzzleRecord Unplayed(std::int32_t wordHints, std::int32_t fiveLetterHints);
    // The progress field as a number (none when absent or unreadable).
    std::optional<float> Progress() const;
};

}  // namespace Crossword
