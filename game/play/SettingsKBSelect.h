#pragma once

#include <string>

#include "game/play/KeyboardManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "toolkit/theme/UIColorLink.h"

namespace Crossword {

class KeyboardSelectManager;

// One keyboard button of the in-game settings; the select manager fills the texts and the id.
class SettingsKBSelect : public Engine::Component {
    ENGINE_COMPONENT(SettingsKBSelect)
public:
    Engine::Ref<UI::Label> nameText;
    Engine::Ref<UI::Label> typeText;
    std::string keyboardId;
    Engine::Ref<KeyboardManager> keyboardManager;
    Engine::Ref<KeyboardSelectManager> keyboardSelectManager;
    // The button's themed colour, switched between the selected and the normal style.
    Engine::Ref<TavTools::TavTheme::UIColorLink> uiColorLink;

    // Bound to the button: shows this keyboard and stores it as the choice.
    void OnClick();

    // Out of line, so the reference to the select manager is completed where this class is compiled.
    ~SettingsKBSelect() override;
};

}  // namespace Crossword
