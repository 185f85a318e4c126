#pragma once

#include "platform/math/Color.h"
#include "platform/render/Damage.h"
#include "platform/render/DisplayList.h"

namespace Render {

// Draws frames. The scene renderer builds a frame's display list and hands it over only when it differs
// from the last one, so an unchanged frame costs no drawing.
class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws the whole frame; `clear` fills it first (the letterbox and anything nothing covers).
    virtual void RenderFrame(const DisplayList& list, Engine::Color clear) = 0;
    // Draws the frame only inside `damage`, over the last frame this renderer drew (the list that the
    // damage was found against, with the same clear colour): the pixels outside it stay as they are. One
    // that keeps no frame of its own draws the whole frame.
    virtual void RenderDamage(const DisplayList& list, Engine::Color clear, const Damage& damage) {
        (void)damage;
        RenderFrame(list, clear);
    }
};

}  // namespace Render
