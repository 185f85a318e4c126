#include "platform/render/CairoRenderer.h"

#include "platform/render/Canvas.h"

namespace Render {

void CairoRenderer::RenderFrame(const DisplayList& list, Engine::Color clear) {
    if (!target_ || target_->IsEmpty()) return;
    Canvas canvas(*target_);
    canvas.Clear(clear);
    for (const DrawCommand& c : list.Commands()) canvas.Draw(c);
    canvas.Finish();
    ++frames_;
}

}  // namespace Render
