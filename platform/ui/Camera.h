#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/render/Transform2D.h"

namespace UI {

// An orthographic camera looking down the z axis from its object's position (z is kept, −10 by
// convention). It shows the world inside its normalised viewport rect of the screen, under every canvas;
// width and height of the viewport are clamped to zero or more and an empty viewport draws nothing.
class Camera final : public Engine::Component {
    ENGINE_COMPONENT(Camera)
public:
    // The camera marked main, else the first enabled camera of the current world; none without one.
    static Camera* Main();

    bool IsMain() const { return isMain_; }
    void SetMain(bool main) { isMain_ = main; }

    Engine::Vec3 Position() const;
    void SetPosition(Engine::Vec3 p);
    float OrthographicSize() const { return size_; }
    void SetOrthographicSize(float halfHeight);
    Engine::Rect Viewport() const { return viewport_; }
    void SetViewport(Engine::Rect normalised);
    Engine::Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Engine::Color color);
    // Cameras draw in increasing depth.
    int Depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }

    // The viewport in screen pixels (from the lower-left corner), and its size.
    Engine::Rect PixelRect() const;
    float PixelWidth() const { return PixelRect().width; }
    float PixelHeight() const { return PixelRect().height; }
    float Aspect() const;

    Engine::Vec3 ScreenToWorldPoint(Engine::Vec2 screen) const;
    Engine::Vec2 WorldToScreenPoint(Engine::Vec3 world) const;
    // World units per screen pixel.
    float UnitsPerPixel() const;
    // Maps world space to device pixels (y down).
    Render::Transform2D WorldToDevice() const;

private:
    void Changed();
    bool isMain_ = true;
    float size_ = 5.0f;
    Engine::Rect viewport_{0, 0, 1, 1};
    Engine::Color background_{0.0f, 0.0f, 0.0f, 0.0f};
    int depth_ = 0;
};

}  // namespace UI
