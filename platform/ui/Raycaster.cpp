/*
 * Resolves a screen point in two stages that use different coordinates. For canvases the point
 * becomes a device position, and HitNode carries a matrix and an interactable flag down the tree,
 * testing graphics in local space. Only when no canvas is hit are the tap areas gathered and
 * tested in world space, through the cameras whose pixel rect contains the point.
 */
#include "platform/ui/Raycaster.h"

#include <algorithm>
#include <vector>

#include "platform/engine/World.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ImageMask.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScreenGeometry.h"
#include "platform/ui/TapArea.h"
#include "platform/ui/WorldLabel.h"

namespace UI {

namespace {

// Depth-first search that tries children, last one first, before the object's own graphics, so the
// first hit found is the one drawn on top.
Raycaster::Hit HitNode(Engine::Object& o, const Render::Transform2D& parent, Engine::Vec2 device, bool interactable,
                       bool isRoot) {
    if (!o.ActiveSelf()) return {};
    if (const CanvasGroup* g = o.GetComponent<CanvasGroup>(); g && g->Enabled()) {
        if (!g->BlocksRaycasts()) return {};
        interactable = interactable && g->Interactable();
    }
    // The root's matrix arrives complete from DeviceTransform, so its local matrix must not be
    // multiplied in again.
    const Render::Transform2D m = isRoot ? parent : parent * ScreenGeometry::LocalMatrix(o);
    // A matrix without an inverse, such as one with zero scale, cannot map the point back, so the
    // whole subtree is passed over.
    if (!m.IsInvertible()) return {};
    const Engine::Vec2 local = m.Inverse().Apply(device);
    // A mask outside which the point falls rules out the children only; the object's own graphics
    // are still tested below.
    const bool masked = (o.GetComponent<RectMask>() && o.GetComponent<RectMask>()->Enabled()) ||
                        (o.GetComponent<ImageMask>() && o.GetComponent<ImageMask>()->Enabled());
    if (!masked || o.Transform().LocalRect().Contains(local)) {
        const auto& children = o.Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            Raycaster::Hit h = HitNode(**it, m, device, interactable, false);
            if (h.object) return h;
        }
    }
    for (const auto& c : o.Components()) {
        const auto* g = Engine::ComponentAs<Graphic>(c.get());
        if (!g || !g->Enabled() || !g->RaycastTarget() || Engine::ComponentAs<WorldLabel>(c.get())) continue;
        if (g->HitTest(local)) return {&o, interactable, false};
    }
    return {};
}

void CollectTapAreas(Engine::Object& o, std::vector<TapArea*>& out) {
    if (!o.ActiveSelf() || o.GetComponent<Canvas>()) return;
    for (TapArea* t : o.GetComponents<TapArea>())
        if (t->Enabled()) out.push_back(t);
    for (const auto& child : o.Children()) CollectTapAreas(*child, out);
}

}  // namespace

Raycaster::Hit Raycaster::Raycast(Engine::World& world, Engine::Vec2 screenPoint) {
    const Engine::Vec2 device = ScreenGeometry::ScreenToDevice(screenPoint);
    std::vector<Canvas*> canvases;
    for (Canvas* c : world.FindObjectsOfType<Canvas>())
        if (c->Enabled() && c->IsRootCanvas()) canvases.push_back(c);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    // Sorted ascending and read backwards: canvases A, B, C with orders 0, 0, 5 are tried as C, B,
    // A.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Hit h = HitNode((*it)->GetObject(), (*it)->DeviceTransform(), device, true, true);
        if (h.object) return h;
    }

    std::vector<Camera*> cameras;
    for (Camera* c : world.FindObjectsOfType<Camera>())
        if (c->Enabled()) cameras.push_back(c);
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->Depth() > b->Depth(); });
    std::vector<TapArea*> areas;
    // Parents are collected before their children, so the backward walk below meets a child's area
    // before its parent's.
    for (Engine::Object* root : world.Roots()) CollectTapAreas(*root, areas);
    for (Camera* cam : cameras) {
        if (!cam->PixelRect().Contains(screenPoint) || cam->PixelRect().width <= 0 || cam->PixelRect().height <= 0)
            continue;
        const Engine::Vec3 w = cam->ScreenToWorldPoint(screenPoint);
        for (auto it = areas.rbegin(); it != areas.rend(); ++it)
            if ((*it)->HitWorld({w.x, w.y})) return {&(*it)->GetObject(), true, true};
    }
    return {};
}

}  // namespace UI
