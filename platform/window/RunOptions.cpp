/*
 * Turns texts such as "1080x1920" or "0,0,100,50" into numbers for RunOptions. Both parsers rest
 * on one helper that wants an exact count of numbers, then add their own limits; a failed check
 * gives none, never a partly filled value.
 */
#include "platform/window/RunOptions.h"

#include <charconv>
#include <vector>

namespace Window {

namespace {

// Too few and too many parts both fail: for 'x' and 2, "5" ends with one number, while "1x2x3"
// fills both places without reaching the end of the text.
std::optional<std::vector<float>> Numbers(std::string_view text, char separator, std::size_t count) {
    std::vector<float> out;
    std::size_t start = 0;
    bool atEnd = false;
    while (out.size() < count) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        const std::string_view part = text.substr(start, end - start);
        float v = 0;
        const auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        if (part.empty() || ec != std::errc() || p != part.data() + part.size()) return std::nullopt;
        out.push_back(v);
        if (end == text.size()) {
            atEnd = true;
            break;
        }
        start = end + 1;
    }
    if (out.size() != count || !atEnd) return std::nullopt;
    return out;
}

}  // namespace

std::optional<std::pair<int, int>> RunOptions::ParseSize(std::string_view text) {
    const auto n = Numbers(text, 'x', 2);
    if (!n || (*n)[0] < 1 || (*n)[1] < 1 || (*n)[0] > 16384 || (*n)[1] > 16384) return std::nullopt;
    // Whole numbers only: 1080.5 differs from its cast, 1080, and is refused.
    if ((*n)[0] != static_cast<int>((*n)[0]) || (*n)[1] != static_cast<int>((*n)[1])) return std::nullopt;
    return std::pair<int, int>{static_cast<int>((*n)[0]), static_cast<int>((*n)[1])};
}

std::optional<Engine::Rect> RunOptions::ParseRect(std::string_view text) {
    const auto n = Numbers(text, ',', 4);
    if (!n || (*n)[2] < 0 || (*n)[3] < 0) return std::nullopt;
    return Engine::Rect{(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
}

}  // namespace Window
