#include "platform/render/CairoRenderer.h"

#include "platform/render/Canvas.h"
#include "platform/render/CommandBounds.h"
#include "platform/render/DisplayScopes.h"

namespace Render {

namespace {

bool Meets(const PixelRect& r, const std::vector<PixelRect>& rects) {
    for (const PixelRect& q : rects)
        if (r.Intersects(q)) return true;
    return false;
}

}  // namespace

CairoRenderer::TargetId CairoRenderer::IdOf() const {
    return {target_->Surface(), target_->Pixels(), target_->Width(), target_->Height(), target_->Stride()};
}

void CairoRenderer::RenderFrame(const DisplayList& list, Engine::Color clear) {
    if (!target_ || target_->IsEmpty()) return;
    {
        Canvas canvas(*target_);
        canvas.Clear(clear);
        for (const DrawCommand& c : list.Commands()) canvas.Draw(c);
        canvas.Finish();
    }
    last_ = IdOf();
    drawn_.assign(1, PixelRect{0, 0, target_->Width(), target_->Height()});
    ++frames_;
}

// Shaping text and compositing sprites cost even where the clip hides them all, so whatever lies outside
// the damage is not drawn at all; a clip or mask outside it is passed over with everything it encloses,
// which keeps every Push matched by its Pop.
void CairoRenderer::RenderDamage(const DisplayList& list, Engine::Color clear, const Damage& damage) {
    if (!target_ || target_->IsEmpty()) return;
    if (damage.IsWhole() || frames_ == 0 || !(IdOf() == last_) || damage.Width() != target_->Width() ||
        damage.Height() != target_->Height()) {
        RenderFrame(list, clear);
        return;
    }
    const std::vector<PixelRect>& rects = damage.Rects();
    {
        Canvas canvas(*target_);
        canvas.ClipTo(rects);
        if (!rects.empty()) {
            canvas.Clear(clear);
            const std::vector<DrawCommand>& commands = list.Commands();
            const DisplayScopes scopes(list);
            for (std::size_t i = 0; i < commands.size(); ++i) {
                const DrawCommand& c = commands[i];
                if (c.kind == CommandKind::PushClip || c.kind == CommandKind::PushMask) {
                    if (!Meets(scopes.Inside(i), rects)) {
                        i = scopes.End(i) - 1;
                        continue;
                    }
                } else if (c.kind != CommandKind::PopClip && c.kind != CommandKind::PopMask) {
                    if (!Meets(CommandBounds::Of(c), rects)) continue;
                }
                canvas.Draw(c);
            }
        }
        canvas.Finish();
    }
    drawn_ = rects;
    ++frames_;
}

}  // namespace Render
