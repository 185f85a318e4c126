#pragma once

#include <algorithm>

namespace Render {

// A rectangle of whole device pixels: x, y is the top-left pixel (y grows downward), width and height count
// pixels. Empty when either is zero or less.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelRect&) const = default;

    constexpr int XMax() const { return x + width; }
    constexpr int YMax() const { return y + height; }
    constexpr bool Empty() const { return width <= 0 || height <= 0; }
    constexpr long long Area() const { return Empty() ? 0 : static_cast<long long>(width) * height; }

    static constexpr PixelRect FromEdges(int x0, int y0, int x1, int y1) { return {x0, y0, x1 - x0, y1 - y0}; }

    constexpr bool Intersects(const PixelRect& o) const {
        return !Empty() && !o.Empty() && x < o.XMax() && o.x < XMax() && y < o.YMax() && o.y < YMax();
    }
    // Empty (all zero) when they do not meet.
    constexpr PixelRect Intersection(const PixelRect& o) const {
        const PixelRect r =
            FromEdges(std::max(x, o.x), std::max(y, o.y), std::min(XMax(), o.XMax()), std::min(YMax(), o.YMax()));
        return r.Empty() ? PixelRect{} : r;
    }
    // The smallest rectangle holding both; an empty one adds nothing.
    constexpr PixelRect Union(const PixelRect& o) const {
        if (Empty()) return o;
        if (o.Empty()) return *this;
        return FromEdges(std::min(x, o.x), std::min(y, o.y), std::max(XMax(), o.XMax()), std::max(YMax(), o.YMax()));
    }
    constexpr bool Contains(const PixelRect& o) const {
        return o.Empty() || (x <= o.x && y <= o.y && XMax() >= o.XMax() && YMax() >= o.YMax());
    }
};

}  // namespace Render
