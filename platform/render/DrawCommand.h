#pragma once

#include <cstdint>
#include <memory>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"
#include "platform/render/Transform2D.h"

namespace Render {

class Sprite;
class TextLayout;

enum class ImageMode : std::uint8_t { Simple, Sliced, Tiled, Filled };
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };
// Horizontal: Left 0, Right 1. Vertical: Bottom 0, Top 1. Radial360: Bottom 0, Right 1, Top 2, Left 3.
using FillOrigin = int;

struct ImageStyle {
    ImageMode mode = ImageMode::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    // Sliced and tiled: sprite pixels per local unit are divided by this.
    float pixelsPerUnitMultiplier = 1.0f;
    // Tiled: texture offset in whole-texture units (a repeat-wrapped texture scrolls with it).
    Engine::Vec2 uvOffset{};
    bool preserveAspect = false;
    constexpr bool operator==(const ImageStyle&) const = default;
};

enum class CommandKind : std::uint8_t {
    Rect,      // a filled or stroked (rounded) rectangle in `color`
    Image,     // `sprite` (or plain `color` without one) drawn into `rect` by `image` style, tinted by `color`
    Text,      // `text` laid out in `rect`, in `color`
    PushClip,  // clip what follows to `rect` (rounded by `cornerRadius`) until the matching PopClip
    PopClip,
    PushMask,  // what follows, until PopMask, shows only inside the alpha of the mask graphic (`sprite` or a
               // plain rounded rect) drawn into `rect`; `inverted`: only outside it
    PopMask,
};

// One step of a frame. `transform` maps the command's local units (y up) to device pixels (y down);
// `rect` is in local units with x, y its lower-left corner. Colours are straight (not premultiplied) and
// already carry the canvas-group alpha. Two equal commands draw the same pixels: a text is told apart by
// its layout and that layout's version, a sprite by identity.
struct DrawCommand {
    CommandKind kind = CommandKind::Rect;
    Transform2D transform{};
    Engine::Rect rect{};
    Engine::Color color = Engine::Color::White();
    float cornerRadius = 0.0f;
    float strokeWidth = 0.0f;  // 0 fills
    std::shared_ptr<const Sprite> sprite;
    ImageStyle image{};
    const TextLayout* text = nullptr;
    std::uint64_t textVersion = 0;
    // Text: the local-unit rect its glyphs reach (they may overflow `rect`); no size when not known, which
    // counts as anywhere. Kept in the command because the layout may be gone when an old frame is compared.
    Engine::Rect inkRect{};
    bool inverted = false;

    bool operator==(const DrawCommand&) const = default;
};

}  // namespace Render
