#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/input/TouchPhase.h"
#include "platform/math/Vec2.h"

namespace Input {

class InputSystem;

// A named input bound to a control: "<Touchscreen>/touch0/position", "<Touchscreen>/touch0/phase" (and
// touch1), or the back action ("<Keyboard>/escape", "back"). A value action reads the current frame's touch
// state; the back action raises `OnPerformed` while enabled. Reads and events go through the input
// system of the current world.
class InputAction {
public:
    explicit InputAction(std::string binding = {});

    const std::string& Binding() const { return binding_; }
    void Enable() { enabled_ = true; }
    void Disable() { enabled_ = false; }
    bool Enabled() const { return enabled_; }

    Engine::Vec2 ReadVector2() const;
    TouchPhase ReadTouchPhase() const;
    bool IsBack() const;

    Engine::Event<> OnPerformed;

private:
    std::string binding_;
    int touch_ = -1;
    bool phase_ = false;
    bool enabled_ = false;
};

}  // namespace Input
