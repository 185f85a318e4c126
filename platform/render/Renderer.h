#pragma once

#include "platform/math/Color.h"
#include "platform/render/DisplayList.h"

namespace Render {

// Draws whole frames. The scene renderer builds a frame's display list and hands it over only when it
// differs from the last one, so an unchanged frame costs no drawing.
class Renderer {
public:
    virtual ~Renderer() = default;
    // `clear` fills the frame first (the letterbox and anything nothing covers).
    virtual void RenderFrame(const DisplayList& list, Engine::Color clear) = 0;
};

}  // namespace Render
