#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/Renderer.h"

namespace Render {

// Draws frames with Cairo into a target bitmap (a window surface or an offscreen image) that the caller
// owns; SetTarget when it is replaced (the window was resized).
class CairoRenderer : public Renderer {
public:
    CairoRenderer() = default;
    explicit CairoRenderer(Bitmap* target) : target_(target) {}

    void SetTarget(Bitmap* target) { target_ = target; }
    Bitmap* Target() const { return target_; }
    void RenderFrame(const DisplayList& list, Engine::Color clear) override;
    unsigned long FramesDrawn() const { return frames_; }

private:
    Bitmap* target_ = nullptr;
    unsigned long frames_ = 0;
};

}  // namespace Render
