#pragma once

#include <map>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vec2.h"
#include "platform/ui/PointerEventData.h"

namespace Engine {
class World;
}

namespace Input {

// Turns pointer presses, moves and releases (screen pixels from the lower-left) into pointer events on
// the topmost raycast target, in this order: enter (every object from the new target up to the first one
// it shares with the old), down (the nearest object with a down handler, else a click handler), up (the
// object that got the down, wherever released), click (only when released over the click handler that
// was under the press, and no drag took the press), exit. Enter and exit follow the pointer while it is
// held too. A move of `DragThreshold` pixels starts a drag on the nearest drag handler; when that is not
// the pressed object, the pressed one gets its up at once and no click. A world tap area's press also
// loses its click when the pointer moves that far or a second finger lands (a pan or a pinch).
class EventSystem {
public:
    static constexpr float DragThreshold = 10.0f;

    explicit EventSystem(Engine::World& world) : world_(&world) {}

    void PointerDown(int pointer, Engine::Vec2 position);
    void PointerMove(int pointer, Engine::Vec2 position);
    // `leave`: the pointer goes away after the release (a finger), so the hovered objects get their exit.
    void PointerUp(int pointer, Engine::Vec2 position, bool leave);
    void Scroll(Engine::Vec2 position, Engine::Vec2 steps);
    // Ends every pointer without clicks (the window lost focus).
    void CancelAll();

    Engine::Object* Hovered(int pointer) const;
    Engine::Object* Pressed(int pointer) const;
    bool IsPressed(int pointer) const;

private:
    struct Pointer {
        UI::PointerEventData data;
        Engine::Ref<Engine::Object> hovered;
        Engine::Ref<Engine::Object> press;      // got the down
        Engine::Ref<Engine::Object> click;      // click handler under the press
        Engine::Ref<Engine::Object> drag;       // drag handler under the press
        bool down = false;
        bool worldPress = false;
    };

    Engine::Object* Target(Engine::Vec2 position, bool* world = nullptr) const;
    void UpdateHover(Pointer& p, Engine::Object* target);
    void Fill(Pointer& p);

    Engine::World* world_;
    std::map<int, Pointer> pointers_;
};

}  // namespace Input
