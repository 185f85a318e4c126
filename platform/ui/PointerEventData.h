#pragma once

#include "platform/math/Vec2.h"

namespace Engine {
class Object;
}

namespace UI {

// What a pointer handler learns about one pointer (a finger; the mouse is finger 0). Positions are screen
// pixels from the lower-left corner.
struct PointerEventData {
    int pointerId = 0;
    Engine::Vec2 position{};
    Engine::Vec2 pressPosition{};
    Engine::Vec2 delta{};          // movement since the previous event of this pointer
    Engine::Vec2 scrollDelta{};    // wheel steps (y > 0 away from the user)
    Engine::Object* pressed = nullptr;   // the object that got the down
    Engine::Object* hovered = nullptr;   // the topmost target under the pointer
    bool dragging = false;
    bool eligibleForClick = false;
};

}  // namespace UI
