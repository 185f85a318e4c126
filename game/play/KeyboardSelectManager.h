#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/play/KeyboardManager.h"
#include "game/play/SettingsKBSelect.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Crossword {

// The keyboard buttons of the in-game settings: one copy of the button template per keyboard of
// `language`, built under this component's object when the scene starts. The chosen id is kept in the
// stored preference "keyboardLayout", which decides which button is highlighted, and in the keyboard
// manager's shared variable, which decides the keyboard of every later game scene of the run.
class KeyboardSelectManager : public Engine::Component {
    ENGINE_COMPONENT(KeyboardSelectManager)
public:
    static constexpr std::string_view PreferenceKey = "keyboardLayout";
    static constexpr std::string_view DefaultKeyboard = "tr_q_compact";
    static constexpr std::string_view SelectedStyle = "popup_panel_toggle_selected";
    static constexpr std::string_view NormalStyle = "popup_panel_toggle_normal";

    // An object of the scene (usually inactive) carrying a SettingsKBSelect whose manager references
    // are set; its colour link should not use a default style key, or its start would undo the highlight.
    Engine::Ref<Engine::Object> keyboardSelectButtonPrefab;
    std::string language;
    Engine::Ref<KeyboardManager> keyboardManager;
    std::vector<Engine::Ref<SettingsKBSelect>> keyboardButtons;

    // Stores the id as the choice (preference and, for a keyboard the manager offers, shared variable)
    // and highlights its button.
    void OnClickButton(std::string_view id);
    // Highlights the button of this id at the end of the frame.
    void UpdateToggles(std::string_view id);

protected:
    void OnStart() override;

private:
    Engine::Routine UpdateTogglesRoutine(std::string id);
};

}  // namespace Crossword
