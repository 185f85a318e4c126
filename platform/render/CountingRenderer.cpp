/*
 * Tallies commands by kind and copies each list; damaged frames pass through RenderFrame too, so
 * both sorts are counted alike.
 */
#include "platform/render/CountingRenderer.h"

namespace Render {

void CountingRenderer::RenderFrame(const DisplayList& list, Engine::Color clear) {
    ++frames_;
    commands_ += list.Size();
    for (const DrawCommand& c : list.Commands()) ++byKind_[static_cast<std::size_t>(c.kind)];
    last_ = list;
    clear_ = clear;
    damage_.reset();
}

void CountingRenderer::RenderDamage(const DisplayList& list, Engine::Color clear, const Damage& damage) {
    RenderFrame(list, clear);
    // Stored after the call, because RenderFrame resets damage_ to mark a whole frame.
    damage_ = damage;
}

void CountingRenderer::Reset() {
    frames_ = 0;
    commands_ = 0;
    byKind_ = {};
    last_.Clear();
    damage_.reset();
}

}  // namespace Render
