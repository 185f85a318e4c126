/*
 * Converts version text to four numbers and back, refusing malformed text instead of repairing it.
 * Unused places hold -1, which is also where the text output stops.
 */
#include "game/content/Version.h"

#include <cstdint>
#include <vector>

#include "platform/text/Strings.h"

namespace Crossword {

std::optional<Version> Version::Parse(std::string_view text) {
    const std::vector<std::string> parts = Text::Split(text, '.');
    if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
    Version version;
    // Replaces the default of 0.0, so "1.2" ends as {1, 2, -1, -1}.
    version.parts_ = {-1, -1, -1, -1};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (part.empty()) return std::nullopt;
        long long value = 0;
        for (char c : part) {
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
            // Tested after each digit, so a very long run of digits is refused before the long
            // long can overflow.
            if (value > INT32_MAX) return std::nullopt;
        }
        version.parts_[i] = value;
    }
    return version;
}

std::string Version::ToString() const {
    std::string out;
    for (long long part : parts_) {
        if (part < 0) break;
        if (!out.empty()) out += '.';
        out += std::to_string(part);
    }
    return out;
}

}  // namespace Crossword
