#include "platform/input/InputAction.h"

#include "platform/input/InputSystem.h"

namespace Input {

InputAction::InputAction(std::string binding) : binding_(std::move(binding)) {
    for (int i = 0; i < 2; ++i) {
        const std::string base = "<Touchscreen>/touch" + std::to_string(i) + "/";
        if (binding_ == base + "position") touch_ = i;
        if (binding_ == base + "phase") {
            touch_ = i;
            phase_ = true;
        }
    }
}

bool InputAction::IsBack() const { return binding_ == "<Keyboard>/escape" || binding_ == "back"; }

Engine::Vec2 InputAction::ReadVector2() const {
    InputSystem* s = InputSystem::Current();
    if (!enabled_ || !s || touch_ < 0 || phase_) return {};
    return s->Touch(touch_).position;
}

TouchPhase InputAction::ReadTouchPhase() const {
    InputSystem* s = InputSystem::Current();
    if (!enabled_ || !s || touch_ < 0 || !phase_) return TouchPhase::None;
    return s->Touch(touch_).phase;
}

}  // namespace Input
