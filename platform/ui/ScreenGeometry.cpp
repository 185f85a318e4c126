/*
 * Builds the matrices that take an object's local space to device pixels and converts between the
 * two y directions. DeviceMatrix multiplies the local matrices up the parent chain, then applies
 * either the root canvas's transform or the main camera's. ScreenCenter runs a local point through
 * that matrix and flips the result into screen space.
 */
#include "platform/ui/ScreenGeometry.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Object.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TapArea.h"

namespace UI {

// Composed as translation * rotation * scaling, so a point is scaled first, then rotated, then
// moved. Rotation is stored in degrees and converted to radians here.
Render::Transform2D ScreenGeometry::LocalMatrix(const Engine::Object& o) {
    const Engine::RectTransform& t = o.Transform();
    const Engine::Vec3 p = t.LocalPosition();
    const Engine::Vec3 s = t.LocalScale();
    Render::Transform2D m = Render::Transform2D::Translation(p.x, p.y);
    if (const float r = t.LocalRotationZ(); r != 0.0f)
        m = m * Render::Transform2D::Rotation(r * std::numbers::pi_v<float> / 180.0f);
    if (s.x != 1.0f || s.y != 1.0f) m = m * Render::Transform2D::Scaling(s.x, s.y);
    return m;
}

Canvas* ScreenGeometry::RootCanvasOf(const Engine::Object& o) {
    Canvas* root = nullptr;
    for (const Engine::Object* p = &o; p; p = p->Parent())
        if (Canvas* c = p->GetComponent<Canvas>()) root = c;
    return root;
}

std::optional<Render::Transform2D> ScreenGeometry::DeviceMatrix(const Engine::Object& o) {
    if (Canvas* canvas = RootCanvasOf(o)) {
        Render::Transform2D m = Render::Transform2D::Identity();
        // Each parent's matrix goes on the left, since it applies after the child's. The loop
        // stops before the canvas object, whose own local matrix is left out; DeviceTransform()
        // covers the rest of the way.
        for (const Engine::Object* p = &o; p && p != &canvas->GetObject(); p = p->Parent()) m = LocalMatrix(*p) * m;
        return canvas->DeviceTransform() * m;
    }
    Camera* cam = Camera::Main();
    if (!cam) return std::nullopt;
    Render::Transform2D m = Render::Transform2D::Identity();
    for (const Engine::Object* p = &o; p; p = p->Parent()) m = LocalMatrix(*p) * m;
    return cam->WorldToDevice() * m;
}

std::optional<Engine::Vec2> ScreenGeometry::ScreenCenter(const Engine::Object& o) {
    const auto m = DeviceMatrix(o);
    if (!m) return std::nullopt;
    Engine::Vec2 local{};
    if (RootCanvasOf(o)) {
        local = o.Transform().LocalRect().Center();
    } else if (const TapArea* area = o.GetComponent<TapArea>()) {
        local = area->Center();
    }
    return DeviceToScreen(m->Apply(local));
}

// The flip is its own inverse: at height 1920, y = 100 becomes 1820 and back.
Engine::Vec2 ScreenGeometry::ScreenToDevice(Engine::Vec2 s) { return {s.x, static_cast<float>(Screen::Height()) - s.y}; }
Engine::Vec2 ScreenGeometry::DeviceToScreen(Engine::Vec2 d) { return {d.x, static_cast<float>(Screen::Height()) - d.y}; }

}  // namespace UI
