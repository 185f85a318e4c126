#pragma once

#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/PixelRect.h"
#include "platform/render/Renderer.h"

namespace Render {

// Draws frames with Cairo into a target bitmap (a window surface or an offscreen image) that the caller
// owns; SetTarget when it is replaced (the window was resized). A damaged frame is drawn only inside its
// damage, over the pixels the last frame left in the target; a target other than the last frame's gets
// a whole frame instead.
class CairoRenderer : public Renderer {
public:
    CairoRenderer() = default;
    explicit CairoRenderer(Bitmap* target) : target_(target) {}

    void SetTarget(Bitmap* target) { target_ = target; }
    Bitmap* Target() const { return target_; }
    void RenderFrame(const DisplayList& list, Engine::Color clear) override;
    void RenderDamage(const DisplayList& list, Engine::Color clear, const Damage& damage) override;
    unsigned long FramesDrawn() const { return frames_; }
    // The pixels of the target that the last frame drew: all of it after a whole frame.
    const std::vector<PixelRect>& LastDrawn() const { return drawn_; }

private:
    // What tells a target apart from the one drawn last: a new or resized bitmap holds none of its pixels.
    struct TargetId {
        const void* surface = nullptr;
        const void* pixels = nullptr;
        int width = 0;
        int height = 0;
        int stride = 0;
        bool operator==(const TargetId&) const = default;
    };
    TargetId IdOf() const;

    Bitmap* target_ = nullptr;
    TargetId last_{};
    unsigned long frames_ = 0;
    std::vector<PixelRect> drawn_;
};

}  // namespace Render
