#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Crossword {

// The identifier formats of packs and puzzles: "tr_pp_1", "tr_pp_1-7", "tr_dp2308", "tr_dp2308-15_ds".
class PuzzleIdentifiers {
public:
    // Pack identifier + "-" + number (no leading zeros).
    static std::string PackPuzzleId(std::string_view packId, int number);
    // The second "-"-separated part, or the whole text when it has no "-".
    static std::string ShortPuzzleId(std::string_view puzzleId);
    // The second "-"-separated part read as a decimal number; none when absent or not a number.
    static std::optional<int> PuzzleNumber(std::string_view puzzleId);
    // "ds", "dm", "db" for 0, 1, 2; empty otherwise.
    static std::string DailyKindCode(int kind);
    // "tr_dp" + two-digit year + two-digit month.
    static std::string DailyPackId(int year, int month);
    // Daily pack + "-" + two-digit day + "_" + kind code.
    static std::string DailyPuzzleId(int year, int month, int day, int kind);
    // The part before the first "-", or the whole text.
    static std::string ResourcePackId(std::string_view resourcePuzzleId);

    // The strict form an identifier must have before it becomes part of a resource path or a file
    // name: 1 to 64 ASCII letters, digits and "_".
    static bool IsValidPackId(std::string_view packId);
};

}  // namespace Crossword
