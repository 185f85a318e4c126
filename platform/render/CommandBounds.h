#pragma once

#include "platform/render/DrawCommand.h"
#include "platform/render/PixelRect.h"

namespace Render {

// Which device pixels a draw command can touch, found from the command alone (a text's glyphs by the ink
// rect it carries), with room for antialiasing and the renderer's rounding to whole pixels.
class CommandBounds {
public:
    // A rectangle larger than any frame: what cannot be bounded.
    static constexpr PixelRect Unbounded() { return {-(1 << 28), -(1 << 28), 1 << 29, 1 << 29}; }

    // The pixels a Rect, Image or Text command may change; empty when it draws nothing. Clips and masks
    // change no pixels of their own: empty.
    static PixelRect Of(const DrawCommand& c);
    // The pixels a PushClip or PushMask lets through to what it encloses: the clip's or the mask's rect;
    // unbounded for an inverted mask and for any other command.
    static PixelRect Limit(const DrawCommand& c);
    // The device pixels covered by a local-unit rect under a transform, grown by the antialiasing margin.
    static PixelRect OfRect(const Transform2D& m, const Engine::Rect& r);
};

}  // namespace Render
