/*
 * Parses a hex colour by checking length and leading sign first, then turning each digit pair into
 * a channel from 0 to 1.
 */
#include "platform/math/Color.h"

#include <cstddef>

namespace Engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
    // Alpha starts at 1 and keeps that value when the text has only three pairs.
    float channels[4] = {0, 0, 0, 1};
    // Seven characters give i = 0 to 2, nine give 0 to 3. The pair "80" becomes 8 * 16 + 0 = 128,
    // about 0.502.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int hi = HexDigit(text[1 + i * 2]);
        const int lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace Engine
