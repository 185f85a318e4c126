/*
 * Converts a puzzle's save record between its fields and one text separated by semicolons. Encode
 * and Decode must keep the same field order, and the optional fourth field tells a saved record
 * from an unplayed one.
 */
#include "game/content/PuzzleRecord.h"

#include <utility>
#include <vector>

#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace Crossword {

std::string PuzzleRecord::Encode() const {
    std::string out =
        flags + ";" + Text::FormatInt(wordHints.value_or(0)) + ";" + Text::FormatInt(fiveLetterHints.value_or(0));
    if (progress) out += ";" + *progress;
    return out;
}

std::optional<PuzzleRecord> PuzzleRecord::Decode(std::string_view text) {
    std::vector<std::string> parts = Text::Split(text, ';');
    if (parts.size() < 3) return std::nullopt;
    PuzzleRecord r;
    r.flags = std::move(parts[0]);
    // A hint count that does not parse becomes none and does not reject the record.
    r.wordHints = Text::ParseInt(parts[1]);
    r.fiveLetterHints = Text::ParseInt(parts[2]);
    if (parts.size() > 3) r.progress = std::move(parts[3]);
    return r;
}

PuzzleRecord PuzzleRecord::Make(std::string flags, std::int32_t wordHints, std::int32_t fiveLetterHints,
                                float progress) {
    return {std::move(flags), wordHints, fiveLetterHints, Text::FormatFloat(progress)};
}

PuzzleRecord PuzzleRecord::Unplayed(std::int32_t wordHints, std::int32_t fiveLetterHints) {
    return {"0", wordHints, fiveLetterHints, std::nullopt};
}

std::optional<float> PuzzleRecord::Progress() const {
    if (!progress) return std::nullopt;
    return Text::ParseFloat(*progress);
}

}  // namespace Crossword
