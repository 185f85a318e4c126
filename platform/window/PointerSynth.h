#pragma once

#include <functional>

#include "platform/math/Vec2.h"

namespace Input {
class InputSystem;
}

namespace Window {

// The mouse as touches: the left button is finger 0. The wheel and a right-button drag become a pinch of
// fingers 0 and 1 on either side of the pointer (wheel up and dragging up spread them: zoom in); a wheel
// pinch ends when the wheel has been still for a few frames. Over an object that scrolls (a list), the
// wheel scrolls it instead. Positions are screen points (lower-left origin).
class PointerSynth {
public:
    static constexpr float PinchRadius = 150.0f;
    static constexpr int WheelQuietFrames = 8;

    explicit PointerSynth(Input::InputSystem& input) : input_(&input) {}
    // Whether the wheel at a point should scroll (rather than pinch).
    void SetScrollTest(std::function<bool(Engine::Vec2)> test) { scrolls_ = std::move(test); }

    void LeftDown(Engine::Vec2 p);
    void LeftUp(Engine::Vec2 p);
    void RightDown(Engine::Vec2 p);
    void RightUp();
    void Move(Engine::Vec2 p);
    void Wheel(Engine::Vec2 p, float steps);
    // Once per frame: ends a wheel pinch after the wheel stood still.
    void EndOfFrame();
    bool Pinching() const { return pinch_ != PinchKind::None; }

private:
    enum class PinchKind { None, Wheel, Right };
    void StartPinch(Engine::Vec2 center, PinchKind kind);
    void SetRadius(float r);
    void EndPinch();

    Input::InputSystem* input_;
    std::function<bool(Engine::Vec2)> scrolls_;
    bool left_ = false;
    PinchKind pinch_ = PinchKind::None;
    Engine::Vec2 center_{};
    Engine::Vec2 rightStart_{};
    float radius_ = PinchRadius;
    int quietFrames_ = 0;
    Engine::Vec2 last_{};
};

}  // namespace Window
