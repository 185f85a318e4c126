/*
 * Converts between world units, screen pixels (y up) and device pixels (y down) for an
 * orthographic view. Every conversion starts from PixelRect, computed afresh from the screen size,
 * so nothing cached goes stale on a resize. The setters for size, viewport and background mark the
 * world dirty only when the value really changes.
 */
#include "platform/ui/Camera.h"

#include <algorithm>

#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Screen.h"

namespace UI {

// Cameras start out marked main, so the fallback to the first enabled one matters only once
// SetMain(false) has been called on every enabled camera.
Camera* Camera::Main() {
    Engine::World* w = Engine::World::Current();
    if (!w) return nullptr;
    Camera* first = nullptr;
    for (Camera* c : w->FindObjectsOfType<Camera>()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (c->isMain_) return c;
        if (!first) first = c;
    }
    return first;
}

void Camera::Changed() {
    if (Engine::World* w = GetWorld()) w->MarkDirty();
}

Engine::Vec3 Camera::Position() const { return Transform().WorldPosition(); }
void Camera::SetPosition(Engine::Vec3 p) { Transform().SetWorldPosition(p); }

void Camera::SetOrthographicSize(float halfHeight) {
    if (size_ == halfHeight) return;
    size_ = halfHeight;
    Changed();
}

void Camera::SetViewport(Engine::Rect r) {
    // Clamped before the comparison, so repeating a negative width is seen as no change.
    r.width = std::max(r.width, 0.0f);
    r.height = std::max(r.height, 0.0f);
    if (viewport_ == r) return;
    viewport_ = r;
    Changed();
}

void Camera::SetBackgroundColor(Engine::Color color) {
    if (background_ == color) return;
    background_ = color;
    Changed();
}

Engine::Rect Camera::PixelRect() const {
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    return {viewport_.x * w, viewport_.y * h, std::max(viewport_.width, 0.0f) * w,
            std::max(viewport_.height, 0.0f) * h};
}

float Camera::Aspect() const {
    const Engine::Rect r = PixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

// The half height covers half the viewport: size 5 on 1000 pixels gives 10 / 1000 = 0.01 units per
// pixel. A viewport without height gives 0.
float Camera::UnitsPerPixel() const {
    const Engine::Rect r = PixelRect();
    return r.height > 0.0f ? 2.0f * size_ / r.height : 0.0f;
}

// Offsets are taken from the viewport's centre, which shows the camera's position. The result lies
// on z = 0, not at the camera's depth.
Engine::Vec3 Camera::ScreenToWorldPoint(Engine::Vec2 s) const {
    const Engine::Rect r = PixelRect();
    const Engine::Vec3 p = Position();
    const float k = UnitsPerPixel();
    return {p.x + (s.x - (r.x + r.width * 0.5f)) * k, p.y + (s.y - (r.y + r.height * 0.5f)) * k, 0.0f};
}

Engine::Vec2 Camera::WorldToScreenPoint(Engine::Vec3 w) const {
    const Engine::Rect r = PixelRect();
    const Engine::Vec3 p = Position();
    const float k = UnitsPerPixel();
    // Guards the divisions below; the viewport's lower-left corner stands in for a result.
    if (k <= 0.0f) return {r.x, r.y};
    return {r.x + r.width * 0.5f + (w.x - p.x) / k, r.y + r.height * 0.5f + (w.y - p.y) / k};
}

Render::Transform2D Camera::WorldToDevice() const {
    const Engine::Rect r = PixelRect();
    const Engine::Vec3 p = Position();
    const float k = size_ > 0.0f ? r.height / (2.0f * size_) : 0.0f;
    const float screenH = static_cast<float>(Screen::Height());
    // The vertical scale is negative and the centre is measured from the top, which flips y; the
    // camera's position lands on the viewport's centre.
    return {k, 0, 0, -k, r.x + r.width * 0.5f - p.x * k, screenH - (r.y + r.height * 0.5f) + p.y * k};
}

}  // namespace UI
