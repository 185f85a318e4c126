/*
 * Keeps a root canvas's rect equal to the screen divided by its scale, and builds the transform
 * that draws it. The scale comes from the CanvasScaler beside the root canvas, so nested canvases
 * share their root's factor. UpdateSize runs on creation and on enabling as well as in layout, so
 * sizes are usable before the first frame.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Screen.h"

namespace UI {

void Canvas::SetSortingOrder(int order) {
    if (sortingOrder_ == order) return;
    sortingOrder_ = order;
    if (Engine::World* w = GetWorld()) w->MarkDirty();
}

bool Canvas::IsRootCanvas() const {
    for (const Engine::Object* p = GetObject().Parent(); p; p = p->Parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

float Canvas::ScaleFactor() const {
    for (const Engine::Object* o = &GetObject(); o; o = o->Parent()) {
        const Canvas* c = o->GetComponent<Canvas>();
        // Climbs past plain objects and nested canvases until the root canvas is found.
        if (!c || !c->IsRootCanvas()) continue;
        if (const CanvasScaler* s = o->GetComponent<CanvasScaler>())
            return s->ComputeScale(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
        return 1.0f;
    }
    return 1.0f;
}

Engine::Vec2 Canvas::Size() const { return Transform().Size(); }

Render::Transform2D Canvas::DeviceTransform() const {
    const float s = ScaleFactor();
    // The local origin goes to the middle of the screen, matching the centred pivot set in
    // UpdateSize.
    return {s, 0, 0, -s, Screen::Width() * 0.5f, Screen::Height() * 0.5f};
}

void Canvas::UpdateSize() {
    if (!IsRootCanvas()) return;
    const float s = ScaleFactor();
    // A 1080 x 1920 screen at scale 2 gives 540 x 960 units.
    const Engine::Vec2 size{Screen::Width() / s, Screen::Height() / s};
    Engine::RectTransform& t = Transform();
    // Leaves a rect that already fits unwritten, as this runs every frame.
    if (t.SizeDelta() == size && t.AnchorMin() == t.AnchorMax() && t.Pivot() == Engine::Vec2{0.5f, 0.5f}) return;
    t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.SetPivot({0.5f, 0.5f});
    t.SetSizeDelta(size);
}

void Canvas::OnCreate() { UpdateSize(); }
void Canvas::OnEnable() {
    UpdateSize();
    if (Engine::World* w = GetWorld()) w->MarkDirty();
}
void Canvas::OnDisable() {
    if (Engine::World* w = GetWorld()) w->MarkDirty();
}

}  // namespace UI
