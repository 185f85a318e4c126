/*
 * Estimates the device pixels of a command without drawing it, for use in working out damage. Of
 * and Limit both rest on OfRect, which bounds a transformed rect. Results may be too large but
 * should not be too small, since pixels left out would keep the last frame's content; what cannot
 * be bounded is therefore Unbounded.
 */
#include "platform/render/CommandBounds.h"

#include <algorithm>
#include <cmath>

namespace Render {

namespace {

// Antialiased edges reach one pixel out, and a snapped area moves by up to half a pixel.
constexpr float kMargin = 2.0f;

// Clamped before the cast, because converting a float outside int's range is undefined. The limit
// also leaves room for widths: the two extremes lie 1 << 29 apart.
int ToPixel(float v) {
    constexpr float limit = static_cast<float>(1 << 28);
    return static_cast<int>(std::clamp(v, -limit, limit));
}

bool HasSize(const Engine::Rect& r) { return r.width > 0.0f && r.height > 0.0f; }

}  // namespace

PixelRect CommandBounds::OfRect(const Transform2D& m, const Engine::Rect& r) {
    if (!HasSize(r)) return {};
    // Rotation can make any corner the outermost, so all four are measured. Edges at 5.2 and 15.2
    // become 3 and 18 with the margin.
    const Engine::Vec2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.XMax(), r.y}), m.Apply({r.x, r.YMax()}),
                               m.Apply({r.XMax(), r.YMax()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Engine::Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    // Coordinates that overflowed to infinity cost a larger redraw instead of a meaningless
    // rectangle.
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) return Unbounded();
    return PixelRect::FromEdges(ToPixel(std::floor(x0 - kMargin)), ToPixel(std::floor(y0 - kMargin)),
                                ToPixel(std::ceil(x1 + kMargin)), ToPixel(std::ceil(y1 + kMargin)));
}

PixelRect CommandBounds::Of(const DrawCommand& c) {
    switch (c.kind) {
        case CommandKind::Rect: {
            if (c.color.a <= 0.0f) return {};
            const PixelRect r = OfRect(c.transform, c.rect);
            // For a rect 10 high, a stroke of 6 fails this test (12 > 10), so at scale 1 the
            // bounds grow by 6 on each side.
            if (r.Empty() || c.strokeWidth * 2.0f <= std::min(c.rect.width, c.rect.height)) return r;
            // A line wider than its rect strays outside it.
            const int w = ToPixel(std::ceil(c.strokeWidth * std::max(c.transform.ScaleX(), c.transform.ScaleY())));
            return {r.x - w, r.y - w, r.width + 2 * w, r.height + 2 * w};
        }
        case CommandKind::Image:
            if (c.color.a <= 0.0f) return {};
            if (c.image.mode == ImageMode::Filled && c.image.fillAmount <= 0.0f) return {};
            return OfRect(c.transform, c.rect);
        case CommandKind::Text:
            if (!c.text || c.color.a <= 0.0f || !HasSize(c.rect)) return {};
            // Text without a usable ink rect could put glyphs outside its own rect, so that rect
            // is not used as a bound.
            return HasSize(c.inkRect) ? OfRect(c.transform, c.inkRect) : Unbounded();
        default:
            return {};
    }
}

PixelRect CommandBounds::Limit(const DrawCommand& c) {
    // An inverted mask lets through what lies outside its rect, so it sets no limit.
    if (c.kind == CommandKind::PushClip || (c.kind == CommandKind::PushMask && !c.inverted))
        return OfRect(c.transform, c.rect);
    return Unbounded();
}

}  // namespace Render
