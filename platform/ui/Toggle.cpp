/*
 * Flips or sets a state and mirrors it in a graphic. The graphic is updated before the event, so
 * listeners see both in step.
 */
#include "platform/ui/Toggle.h"

namespace UI {

void Toggle::SetIsOn(bool on) {
    if (isOn_ == on) return;
    isOn_ = on;
    ApplyGraphic();
    OnValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ApplyGraphic();
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ApplyGraphic();
}

void Toggle::ApplyGraphic() {
    if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (interactable_ && IsActiveAndEnabled()) SetIsOn(!isOn_);
}

}  // namespace UI
