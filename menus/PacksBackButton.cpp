/*
 * Slides the button along x when the displayed flag changes; a call that repeats the current value
 * starts no tween, so the very first call with false does nothing.
 */
#include "menus/PacksBackButton.h"

#include "platform/engine/Ref.h"
#include "platform/tween/Shortcuts.h"

void PacksBackButton::SetIsDisplayed(bool displayed) {
    if (displayed == isDisplayed_) return;
    isDisplayed_ = displayed;
    if (displayed)
        SlideIn();
    else
        SlideOut();
}

void PacksBackButton::SlideIn() {
    if (Engine::Object* target = buttonTransform.Get())
        Tween::AnchorPosX(*target, -20.0f, animationDuration).SetEase(Tween::Ease::InSine);
}

void PacksBackButton::SlideOut() {
    Engine::Object* target = buttonTransform.Get();
    if (!target) return;
    // The completion callback runs after this function has returned, so it captures a Ref in place
    // of `this` and does nothing if the component is gone by then.
    Engine::Ref<PacksBackButton> self(this);
    Tween::AnchorPosX(*target, -300.0f, animationDuration).SetEase(Tween::Ease::InSine).OnComplete([self] {
        if (PacksBackButton* button = self.Get()) button->HideAfterSlide();
    });
}

void PacksBackButton::HideAfterSlide() { GetObject().SetActive(false); }
