/*
 * Gives graphics their shared colour, redraw marking and default hit area, which is the whole
 * local rect whatever is drawn in it.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/Object.h"
#include "platform/engine/World.h"

namespace UI {

void Graphic::SetColor(Engine::Color color) {
    if (color_ == color) return;
    color_ = color;
    SetDirty();
}

bool Graphic::HitTest(Engine::Vec2 p) const { return Transform().LocalRect().Contains(p); }

void Graphic::SetDirty() const {
    if (Engine::World* w = GetWorld()) w->MarkDirty();
}

}  // namespace UI
