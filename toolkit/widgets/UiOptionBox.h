#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneEvent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "toolkit/widgets/GUIButton.h"
#include "toolkit/widgets/UiOptionBoxData.h"

namespace Tarvel::OrinUI {

// One option of an option window: an icon, a label, a perk text and a button that runs the option's event.
class UiOptionBox : public Engine::Component {
    ENGINE_COMPONENT(UiOptionBox)
public:
    Engine::Ref<UI::Image> optionIcon;
    Engine::Ref<UI::Label> optionLabelText;
    Engine::Ref<UI::Label> optionPerkText;
    Engine::Ref<UI::Image> buttonIcon;
    Engine::Ref<UI::Label> buttonText;
    Engine::Ref<GUIButton> button;
    Engine::SceneEvent buttonEvent;
    UiOptionBoxData uiOptionBoxData;

    // Shows `uiOptionBoxData` and makes the button's click run its event; listeners that an earlier call
    // added to the button are replaced, the scene's own stay.
    void UpdateData();
};

}  // namespace Tarvel::OrinUI
