#pragma once

#include <optional>

#include "platform/math/Vec2.h"
#include "platform/render/Transform2D.h"

namespace Engine {
class Object;
}

namespace UI {

class Canvas;

// Where objects land on the screen. Device pixels have their origin at the top-left (y down); screen
// points, as touches report them, at the bottom-left (y up).
class ScreenGeometry {
public:
    // The object's own transform: local position, z rotation and scale.
    static Render::Transform2D LocalMatrix(const Engine::Object& o);
    // The root canvas the object is drawn in, if any.
    static Canvas* RootCanvasOf(const Engine::Object& o);
    // Maps the object's local space to device pixels: through its canvas, or through the main camera for
    // a world object; none when a world object has no camera.
    static std::optional<Render::Transform2D> DeviceMatrix(const Engine::Object& o);
    // The screen point at the centre of the object's rect (world objects: their first tap area's centre, or
    // their position).
    static std::optional<Engine::Vec2> ScreenCenter(const Engine::Object& o);

    static Engine::Vec2 ScreenToDevice(Engine::Vec2 screen);
    static Engine::Vec2 DeviceToScreen(Engine::Vec2 device);
};

}  // namespace UI
