/*
 * Builds and splits the text identifiers of packs and puzzles, with "-" as the separator between
 * the pack and the puzzle part. The functions are pure text work without shared state, and the
 * daily builders are layered: the puzzle identifier starts with the daily pack identifier.
 */
#include "game/content/PuzzleIdentifiers.h"

#include "platform/text/Numbers.h"

namespace Crossword {

std::string PuzzleIdentifiers::PackPuzzleId(std::string_view packId, int number) {
    return std::string(packId) + "-" + Text::FormatInt(number);
}

std::string PuzzleIdentifiers::ShortPuzzleId(std::string_view puzzleId) {
    const std::size_t first = puzzleId.find('-');
    if (first == std::string_view::npos) return std::string(puzzleId);
    const std::string_view rest = puzzleId.substr(first + 1);
    // "tr_dp2308-15_ds" gives "15_ds". A third part would be cut off; without a second "-", find
    // returns npos and the whole rest is taken.
    return std::string(rest.substr(0, rest.find('-')));
}

std::optional<int> PuzzleIdentifiers::PuzzleNumber(std::string_view puzzleId) {
    // Needed because ShortPuzzleId returns a text without "-" whole, so a bare "7" would otherwise
    // pass as puzzle number 7.
    if (puzzleId.find('-') == std::string_view::npos) return std::nullopt;
    return Text::ParseInt(ShortPuzzleId(puzzleId));
}

std::string PuzzleIdentifiers::DailyKindCode(int kind) {
    switch (kind) {
        case 0: return "ds";
        case 1: return "dm";
        case 2: return "db";
        default: return "";
    }
}

std::string PuzzleIdentifiers::DailyPackId(int year, int month) {
    // Only the last two digits of the year are kept: 2023 and 8 give "tr_dp2308", and so would
    // 2123.
    return "tr_dp" + Text::FormatD2(year % 100) + Text::FormatD2(month);
}

std::string PuzzleIdentifiers::DailyPuzzleId(int year, int month, int day, int kind) {
    return DailyPackId(year, month) + "-" + Text::FormatD2(day) + "_" + DailyKindCode(kind);
}

std::string PuzzleIdentifiers::ResourcePackId(std::string_view resourcePuzzleId) {
    return std::string(resourcePuzzleId.substr(0, resourcePuzzleId.find('-')));
}

bool PuzzleIdentifiers::IsValidPackId(std::string_view packId) {
    // The "-" is not among the accepted characters, so "tr_pp_1" passes while the puzzle
    // identifier "tr_pp_1-7" is refused.
    if (packId.empty() || packId.size() > 64) return false;
    for (char c : packId) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

}  // namespace Crossword
