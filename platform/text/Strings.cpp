/*
 * Splits text at a separator and joins parts back together; joining the result of `Split` with the
 * same separator gives the original text.
 */
#include "platform/text/Strings.h"

namespace Text {
namespace {

template <typename T>
std::string JoinParts(std::span<const T> parts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The separator goes only between parts, so an empty list gives "".
        if (i > 0) {
            out += separator;
        }
        out += parts[i];
    }
    return out;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            // The remainder is the last part, so n separators give n + 1 parts.
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
    return JoinParts(parts, separator);
}

std::string Join(std::span<const std::string_view> parts, std::string_view separator) {
    return JoinParts(parts, separator);
}

}  // namespace Text
