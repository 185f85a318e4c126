/*
 * Flips the state, raises the matching events and plays the animation that SwitchLook builds.
 * Enabling takes the same path with duration 0 and no events.
 */
#include "toolkit/widgets/Switch.h"

#include "toolkit/widgets/SwitchLook.h"

namespace Tarvel::TavUI {

void Switch::OnEnable() { UpdateSwitch(true); }

void Switch::UpdateSwitch(bool instant) {
    Tween::Sequence seq =
        SwitchLook::Build(offImage, onImage, handleImage, isOn, instant ? 0.0f : toggleDuration, true);
    if (!instant) {
        if (isOn) {
            onOn.Invoke();
        } else {
            onOff.Invoke();
        }
        onToggle.Invoke();
    }
    seq.Play();
}

// Works even when isClickable is false, which blocks taps but not calls from code.
void Switch::ToggleSwitch() {
    isOn = !isOn;
    UpdateSwitch(false);
}

void Switch::OnPointerClick(const UI::PointerEventData&) {
    if (!isClickable) return;
    isOn = !isOn;
    UpdateSwitch(false);
}

}  // namespace Tarvel::TavUI
