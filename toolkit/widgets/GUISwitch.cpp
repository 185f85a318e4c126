#include "toolkit/widgets/GUISwitch.h"

#include "toolkit/widgets/SwitchLook.h"

namespace Tarvel::OrinUI {

void GUISwitch::OnStart() {
    isOn = value;
    UpdateSwitch();
}

void GUISwitch::UpdateSwitch() {
    Tween::Sequence seq = TavUI::SwitchLook::Build(offImage, onImage, handleImage, isOn, toggleDuration, false);
    if (isOn) {
        onOn.Invoke();
    } else {
        onOff.Invoke();
    }
    seq.Play();
    onToggle.Invoke();
}

void GUISwitch::ToggleSetting() {
    isOn = !isOn;
    UpdateSwitch();
}

}  // namespace Tarvel::OrinUI
