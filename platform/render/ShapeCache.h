#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Bitmap.h"

namespace Render {

// Anti-aliased rounded rectangles rasterised once per pixel size, radius, stroke and colour, so a frame of
// many equal cells copies pixels instead of filling curves. The least recently used shapes go first.
class ShapeCache {
public:
    static constexpr std::size_t MaxShapes = 512;

    // The shape as premultiplied pixels of exactly width x height; valid until the next call.
    static const Bitmap& RoundedRect(int width, int height, double radius, double strokeWidth, Engine::Color color);
    static std::size_t Size();
    static std::uint64_t Rasterised();
};

}  // namespace Render
