#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace Services {

// Where the advert network puts its banner.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// The banner's size: the network's standard strip or one as wide as the screen.
enum class AdSize { Banner, Adaptive };

inline constexpr std::array<std::pair<std::string_view, AdPosition>, 7> AdPositionNames{{
    {"Top", AdPosition::Top},
    {"Bottom", AdPosition::Bottom},
    {"TopLeft", AdPosition::TopLeft},
    {"TopRight", AdPosition::TopRight},
    {"BottomLeft", AdPosition::BottomLeft},
    {"BottomRight", AdPosition::BottomRight},
    {"Center", AdPosition::Center},
}};

// The position with exactly this name (case included); none for any other text.
constexpr std::optional<AdPosition> ParseAdPosition(std::string_view name) {
    for (const auto& [n, p] : AdPositionNames)
        if (n == name) return p;
    return std::nullopt;
}

constexpr std::string_view AdPositionName(AdPosition position) {
    for (const auto& [n, p] : AdPositionNames)
        if (p == position) return n;
    return "Bottom";
}

}  // namespace Services
