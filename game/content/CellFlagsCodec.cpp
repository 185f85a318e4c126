/*
 * Turns a list of flags into comma-separated hexadecimal words and such text back into flags. Both
 * directions go through the words in list order and keep no state between calls. Decoding is all
 * or nothing: the first bad part discards the flags read so far.
 */
#include "game/content/CellFlagsCodec.h"

#include <charconv>
#include <cstdint>

#include "platform/text/Utf8.h"

namespace Crossword {

std::string CellFlagsCodec::Encode(const std::vector<bool>& flags) {
    std::string out;
    const std::size_t n = flags.size();
    for (std::size_t index = 0; index < n; index += 64) {
        std::uint64_t word = 0;
        // The second test ends a short last word and leaves its upper bits 0: true, false, true
        // gives 1 + 4, written "5".
        for (std::size_t i = 0; i < 64 && index + i < n; ++i)
            if (flags[index + i]) word |= std::uint64_t{1} << i;
        char buffer[17];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, word, 16);
        out.append(buffer, result.ptr);
        // No comma after the last word, since `Decode` rejects an empty part.
        if (index + 64 < n) out += ',';
    }
    return out;
}

std::optional<std::vector<bool>> CellFlagsCodec::Decode(std::string_view text) {
    std::vector<bool> flags;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(',', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view part = text.substr(start, end - start);
        if (part.empty() || part.size() > 16) return std::nullopt;
        std::uint64_t word = 0;
        const auto result = std::from_chars(part.data(), part.data() + part.size(), word, 16);
        // from_chars stops at the first foreign character and still reports success, so "5g" is
        // caught only by comparing the end pointer.
        if (result.ec != std::errc() || result.ptr != part.data() + part.size()) return std::nullopt;
        // The base-2 text of the word, reversed, so that its first digit is bit 0.
        std::string bits(64, '0');
        for (int i = 0; i < 64; ++i)
            if ((word >> (63 - i)) & 1) bits[static_cast<std::size_t>(i)] = '1';
        for (char c : Reverse(bits)) flags.push_back(c == '1');
        if (end == text.size()) break;
        start = end + 1;
    }
    return flags;
}

std::string CellFlagsCodec::Reverse(std::string_view text) {
    std::vector<std::string> characters = Text::Utf8::Characters(text);
    std::string out;
    out.reserve(text.size());
    for (auto it = characters.rbegin(); it != characters.rend(); ++it) out += *it;
    return out;
}

}  // namespace Crossword
