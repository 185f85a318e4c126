#include "game/play/SettingsKBSelect.h"

#include "game/play/KeyboardManager.h"
#include "game/play/KeyboardSelectManager.h"

namespace Crossword {

SettingsKBSelect::~SettingsKBSelect() = default;

void SettingsKBSelect::OnClick() {
    // The id is copied: the keyboard's rebuild may run listeners that touch this button.
    const std::string id = keyboardId;
    if (keyboardManager) keyboardManager->SetKeyboard(id);
    if (keyboardSelectManager) keyboardSelectManager->OnClickButton(id);
}

}  // namespace Crossword
