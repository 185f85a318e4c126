/*
 * Turns pointer events into scene events and moves the face and shadow between their rest and
 * pressed heights. The press decides whether the gesture counts, and the release and click that
 * follow obey that decision. Rest heights are read once at creation, so targets are measured from
 * them and not from wherever a tween has left the face.
 */
#include "toolkit/widgets/PushButton.h"

#include "platform/tween/Shortcuts.h"

namespace Tarvel::TavUI::Components {

void PushButton::OnCreate() {
    if (face) faceRestY_ = face->Transform().AnchoredPosition().y;
    if (shadow) {
        hasShadow_ = true;
        shadowRestY_ = shadow->Transform().AnchoredPosition().y;
    }
}

void PushButton::OnPointerDown(const UI::PointerEventData&) {
    // Kept for the release and click: the press's own animation may still be running then, so
    // testing isAnimating_ there would drop a quick tap.
    acceptsInput_ = !isAnimating_;
    if (isAnimating_) return;
    if (!isPressed_) {
        isPressed_ = true;
        AnimatePress(true, PressDuration);
    }
    onPointerDown.Invoke();
}

void PushButton::OnPointerUp(const UI::PointerEventData&) {
    if (!acceptsInput_) return;
    if (isPressed_) {
        isPressed_ = false;
        AnimatePress(false, PressDuration);
    }
    onPointerUp.Invoke();
    isPressed_ = false;
}

void PushButton::OnPointerClick(const UI::PointerEventData&) {
    if (!acceptsInput_) return;
    onClick.Invoke();
    if (clickDelay > 0.0f) StartRoutine(DelayedClickRoutine());
}

void PushButton::AnimatePress(bool pressed, float duration) {
    if (faceTween_.IsActive()) {
        // Killed before isAnimating_ is set below, so a completion callback run by the kill cannot
        // clear the new animation's flag.
        faceTween_.Kill(true);
        shadowTween_.Kill(true);
    }
    if (!face) return;
    isAnimating_ = true;
    Engine::Ref<PushButton> self(this);
    // With both resting at 0 and a depth of 12, a press takes the face to -12 and the shadow to
    // +6.
    faceTween_ = Tween::AnchorPosY(*face, pressed ? faceRestY_ - pressDownDepth : faceRestY_, duration)
                     .SetEase(Tween::Ease::InOutQuad)
                     .OnComplete([self] {
                         if (self) self->isAnimating_ = false;
                     });
    if (hasShadow_ && shadow) {
        shadowTween_ =
            Tween::AnchorPosY(*shadow, pressed ? shadowRestY_ + pressDownDepth * 0.5f : shadowRestY_, duration)
                .SetEase(Tween::Ease::InOutQuad);
    }
}

void PushButton::SetPressed(bool pressed, bool animate, float duration) {
    if (pressed == isPressed_) return;
    isPressed_ = pressed;
    if (animate) AnimatePress(pressed, duration);
}

Engine::Routine PushButton::DelayedClickRoutine() {
    co_await Engine::Wait::Seconds(clickDelay);
    onDelayedClick.Invoke();
}

}  // namespace Tarvel::TavUI::Components
