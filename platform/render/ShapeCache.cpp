/*
 * Returns a rounded rectangle's pixels from a process-wide list, drawing them with cairo on a
 * miss. The lookup is a linear scan over rounded keys, and a use counter stamped on each hit or
 * insertion picks the entry to drop once the list is full. The returned reference points into the
 * vector, whose entries a later miss may move or erase.
 */
#include "platform/render/ShapeCache.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/render/RoundedRectPath.h"

namespace Render {

namespace {

struct Key {
    // Radius and stroke are held in quarter pixels: radii 3.0 and 3.1 both give 12 and share
    // whichever shape was drawn first.
    int width, height, radius4, stroke4;
    std::uint32_t color;
    bool operator==(const Key&) const = default;
};

struct Entry {
    Key key;
    std::uint64_t lastUse;
    Bitmap bitmap;
};

struct State {
    std::vector<Entry> entries;
    std::uint64_t clock = 0;
    std::uint64_t rasterised = 0;
};

State& S() {
    static State s;
    return s;
}

// Clamps each channel and rounds it to the nearest byte, so 0.5 becomes 128; colours that agree in
// all four bytes share a shape.
std::uint32_t Pack(Engine::Color c) {
    auto b = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return (b(c.a) << 24) | (b(c.r) << 16) | (b(c.g) << 8) | b(c.b);
}

}  // namespace

const Bitmap& ShapeCache::RoundedRect(int width, int height, double radius, double stroke, Engine::Color color) {
    State& s = S();
    const Key key{width, height, static_cast<int>(std::lround(radius * 4)), static_cast<int>(std::lround(stroke * 4)),
                  Pack(color)};
    ++s.clock;
    for (Entry& e : s.entries) {
        if (e.key == key) {
            e.lastUse = s.clock;
            return e.bitmap;
        }
    }
    Bitmap bmp(width, height);
    cairo_t* cr = cairo_create(bmp.Surface());
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
    if (stroke > 0) {
        // A stroke straddles its path, so the path is inset by half the stroke: at width 20 and
        // stroke 2 it runs from 1 to 19, and the ink reaches exactly 0 and 20.
        RoundedRectPath(cr, stroke / 2, stroke / 2, width - stroke, height - stroke, radius - stroke / 2);
        cairo_set_line_width(cr, stroke);
        cairo_stroke(cr);
    } else {
        RoundedRectPath(cr, 0, 0, width, height, radius);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    ++s.rasterised;
    if (s.entries.size() >= MaxShapes) {
        auto oldest = std::min_element(s.entries.begin(), s.entries.end(),
                                       [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
        s.entries.erase(oldest);
    }
    s.entries.push_back({key, s.clock, std::move(bmp)});
    return s.entries.back().bitmap;
}

std::size_t ShapeCache::Size() { return S().entries.size(); }
std::uint64_t ShapeCache::Rasterised() { return S().rasterised; }

}  // namespace Render
