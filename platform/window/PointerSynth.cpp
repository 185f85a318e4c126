/*
 * Turns mouse input into finger calls, with left_ and pinch_ recording which gesture is running. A
 * press and a pinch both use finger 0, so they must not overlap: the left button ends a running
 * pinch first, while the wheel and the right button are ignored during a press.
 */
#include "platform/window/PointerSynth.h"

#include <algorithm>
#include <cmath>

#include "platform/input/InputSystem.h"

namespace Window {

void PointerSynth::LeftDown(Engine::Vec2 p) {
    if (pinch_ != PinchKind::None) EndPinch();
    left_ = true;
    last_ = p;
    input_->FingerDown(0, p);
}

void PointerSynth::LeftUp(Engine::Vec2 p) {
    if (!left_) return;
    left_ = false;
    input_->FingerUp(0, p, false);
}

void PointerSynth::Move(Engine::Vec2 p) {
    last_ = p;
    if (pinch_ == PinchKind::Right) {
        // Measured from where the drag began, not from the last move: 50 up gives a radius of 200.
        SetRadius(PinchRadius + (p.y - rightStart_.y));
        return;
    }
    // During a wheel pinch the pointer must not move finger 0, which is one side of the pinch.
    if (pinch_ == PinchKind::None) input_->FingerMove(0, p);
}

void PointerSynth::RightDown(Engine::Vec2 p) {
    if (left_ || pinch_ != PinchKind::None) return;
    rightStart_ = p;
    StartPinch(p, PinchKind::Right);
}

void PointerSynth::RightUp() {
    if (pinch_ == PinchKind::Right) EndPinch();
}

void PointerSynth::Wheel(Engine::Vec2 p, float steps) {
    if (left_ || pinch_ == PinchKind::Right) return;
    if (pinch_ == PinchKind::None && scrolls_ && scrolls_(p)) {
        input_->Wheel(p, {0, steps});
        return;
    }
    if (pinch_ == PinchKind::None) StartPinch(p, PinchKind::Wheel);
    quietFrames_ = 0;
    // Each step scales by 1.1, so two steps up from 150 give 181.5.
    SetRadius(radius_ * std::pow(1.1f, steps));
}

void PointerSynth::EndOfFrame() {
    // A wheel has no release, so stillness ends the pinch. The last wheel event's own frame counts
    // as the first, so with 8 the fingers lift at the end of the seventh frame after it.
    if (pinch_ == PinchKind::Wheel && ++quietFrames_ >= WheelQuietFrames) EndPinch();
}

void PointerSynth::StartPinch(Engine::Vec2 c, PinchKind kind) {
    pinch_ = kind;
    center_ = c;
    radius_ = PinchRadius;
    quietFrames_ = 0;
    input_->FingerDown(0, {c.x - radius_, c.y});
    input_->FingerDown(1, {c.x + radius_, c.y});
}

void PointerSynth::SetRadius(float r) {
    // The lower bound keeps the two fingers apart and on their own sides, however far the drag
    // goes down.
    radius_ = std::clamp(r, 10.0f, 4000.0f);
    input_->FingerMove(0, {center_.x - radius_, center_.y});
    input_->FingerMove(1, {center_.x + radius_, center_.y});
}

void PointerSynth::EndPinch() {
    input_->FingerUp(0, {center_.x - radius_, center_.y});
    input_->FingerUp(1, {center_.x + radius_, center_.y});
    pinch_ = PinchKind::None;
}

}  // namespace Window
