#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Crossword {

// The saved correctness flags of a puzzle's letter cells: 64 flags to a word (flag 64w+i is bit i),
// each word in lower-case hexadecimal without leading zeros (two's complement when bit 63 is set),
// words joined by ",". "!" (a solved puzzle) is not the codec's: callers test for it first.
class CellFlagsCodec {
public:
    static std::string Encode(const std::vector<bool>& flags);
    // 64 flags per word of the text, so the encoded flags followed by false up to a multiple of 64.
    // None when a part is not 1 to 16 hexadecimal digits (the empty text included).
    static std::optional<std::vector<bool>> Decode(std::string_view text);
    // The text with its characters (code points) in reverse order.
    static std::string Reverse(std::string_view text);
};

}  // namespace Crossword
