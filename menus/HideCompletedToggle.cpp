/*
 * Restores the switch from the stored preference on creation, then stores and announces each
 * change.
 */
#include "menus/HideCompletedToggle.h"

#include "platform/app/Preferences.h"

void HideCompletedToggle::OnCreate() {
    // Setting it without notification keeps the restored value from being handled as a user's
    // change.
    if (UI::Toggle* toggle = mainToggle.Get())
        toggle->SetIsOnWithoutNotify(Engine::Preferences::GetInt(PreferenceKey, 0) == 1);
}

void HideCompletedToggle::OnToggle(bool value) {
    // Stored before the event, so listeners that read the preference get the new value.
    Engine::Preferences::SetInt(PreferenceKey, value ? 1 : 0);
    OnValueChanged.Raise(value);
}

bool HideCompletedToggle::IsOn() const {
    const UI::Toggle* toggle = mainToggle.Get();
    return toggle && toggle->IsOn();
}
