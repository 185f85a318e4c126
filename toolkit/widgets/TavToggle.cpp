/*
 * Mirrors the toggle control on the same object: places the handle and colours the background at
 * creation, then tweens both when the value changes. Without a control it does nothing.
 */
#include "toolkit/widgets/TavToggle.h"

#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"

void TavToggle::OnCreate() {
    toggle_ = GetObject().GetComponent<UI::Toggle>();
    if (!toggle_) return;
    const bool on = toggle_->IsOn();
    if (handle) handle->Transform().SetAnchoredPosition({on ? handleMoveDistance : -handleMoveDistance, 0.0f});
    if (background) background->SetColor(on ? onColor : offColor);
}

void TavToggle::OnStart() {
    if (!toggle_) return;
    // The lambda captures `this`, so the subscription is held in a member and ends with the
    // component.
    valueChanged_ = toggle_->OnValueChanged.Add([this](bool on) { Animate(on); });
}

void TavToggle::Animate(bool on) {
    if (handle) Tween::AnchorPosX(*handle, on ? handleMoveDistance : -handleMoveDistance, AnimationDuration);
    if (!background) return;
    // The callbacks hold their own reference to the image, so they need neither this component nor
    // a living image.
    Engine::Ref<UI::Image> image = background;
    Tween::To<Engine::Color>([image] { return image ? image->Color() : Engine::Color::White(); },
                             [image](Engine::Color c) {
                                 if (image) image->SetColor(c);
                             },
                             on ? onColor : offColor, AnimationDuration, image.Get());
}
