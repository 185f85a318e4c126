#pragma once

#include "platform/math/Vec2.h"

namespace Engine {
class Object;
class World;
}  // namespace Engine

namespace UI {

// Finds what a screen point (pixels from the lower-left) hits: the topmost interface raycast target
// (canvases in reverse drawing order, children before parents, later siblings first; masks clip hits;
// groups that do not block raycasts let the point through), else the world tap area under it seen
// through a camera's viewport (the later in hierarchy order wins).
class Raycaster {
public:
    struct Hit {
        Engine::Object* object = nullptr;
        // False when a canvas group above is not interactable: the hit blocks but gets no events.
        bool interactable = true;
        bool world = false;
    };
    static Hit Raycast(Engine::World& world, Engine::Vec2 screenPoint);
};

}  // namespace UI
