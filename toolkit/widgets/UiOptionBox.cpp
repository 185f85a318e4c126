/*
 * Copies the option's data into those widgets that are present and rewires the button.
 */
#include "toolkit/widgets/UiOptionBox.h"

namespace Tarvel::OrinUI {

void UiOptionBox::UpdateData() {
    const UiOptionBoxData& d = uiOptionBoxData;
    if (optionLabelText) optionLabelText->SetText(d.optionLabel);
    if (optionPerkText) optionPerkText->SetText(d.optionPerk);
    if (buttonText) buttonText->SetText(d.buttonLabel);
    if (optionIcon) optionIcon->SetSprite(d.optionIcon);
    if (buttonIcon) buttonIcon->SetSprite(d.buttonIcon);
    buttonEvent = d.buttonEvent;
    if (!button) return;
    button->onClick.RemoveAllListeners();
    Engine::Ref<UiOptionBox> self(this);
    // The listener reads buttonEvent at click time, so it runs what the member holds then, and
    // does nothing once the box is gone.
    button->onClick.AddListener([self] {
        if (self) self->buttonEvent.Invoke();
    });
}

}  // namespace Tarvel::OrinUI
