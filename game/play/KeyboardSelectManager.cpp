/*
 * Builds one button for each keyboard of the wanted language and keeps the player's choice. A
 * choice goes to the preferences, for later runs, and to the shared variable, whose change makes
 * KeyboardManager build the layout. Start replays the stored choice through the same path as a
 * click, after the buttons exist.
 */
#include "game/play/KeyboardSelectManager.h"

#include "game/play/KeyboardManager.h"
#include "game/play/SettingsKBSelect.h"
#include "platform/app/Preferences.h"
#include "platform/engine/World.h"
#include "platform/log/Log.h"

namespace Crossword {

void KeyboardSelectManager::OnStart() {
    keyboardButtons.clear();
    if (keyboardManager && keyboardSelectButtonPrefab) {
        // A copy of the list: building buttons must not see the list change under it.
        const std::vector<KeyboardManager::Keyboard> entries = keyboardManager->keyboards;
        for (const KeyboardManager::Keyboard& entry : entries) {
            if (entry.language != language) continue;
            Engine::Object* button = Engine::Instantiate(*keyboardSelectButtonPrefab, &GetObject());
            SettingsKBSelect* select = button ? button->GetComponent<SettingsKBSelect>() : nullptr;
            if (!select) {
                Engine::Log::Error("[KeyboardSelectManager] button template has no SettingsKBSelect");
                if (button) Engine::Destroy(button);
                // All buttons come from this one template, so the remaining entries would fail the
                // same way.
                break;
            }
            if (select->nameText) select->nameText->SetText(entry.name);
            if (select->typeText) select->typeText->SetText(entry.type);
            select->keyboardId = entry.id;
            button->SetActive(true);
            keyboardButtons.emplace_back(select);
        }
    }
    // On a first run this yields the default, which OnClickButton then stores like a real choice.
    const std::string stored = Engine::Preferences::GetString(PreferenceKey, DefaultKeyboard);
    OnClickButton(stored);
    UpdateToggles(stored);
}

void KeyboardSelectManager::OnClickButton(std::string_view id) {
    // A copy: the variable's listeners may change whatever `id` views.
    const std::string chosen(id);
    // Stored even if no keyboard has the id; only the write to the variable depends on that check.
    Engine::Preferences::SetString(PreferenceKey, chosen);
    // An id no keyboard has would leave the next scene without a keyboard.
    KeyboardManager* keyboards = keyboardManager.Get();
    if (keyboards && keyboards->selectedKeyboardLayout && keyboards->HasKeyboard(chosen))
        keyboards->selectedKeyboardLayout->SetValue(chosen);
    UpdateToggles(chosen);
}

// The routine resumes after the caller has returned, so it takes its own string instead of the
// view.
void KeyboardSelectManager::UpdateToggles(std::string_view id) { StartRoutine(UpdateTogglesRoutine(std::string(id))); }

Engine::Routine KeyboardSelectManager::UpdateTogglesRoutine(std::string id) {
    co_await Engine::Wait::EndOfFrame();
    for (const auto& button : keyboardButtons) {
        if (!button || !button->uiColorLink) continue;
        // Each button is restyled, which also clears the previous selection; an id that no button
        // carries leaves them all in the normal style.
        button->uiColorLink->SetActiveStyleKey(button->keyboardId == id ? SelectedStyle : NormalStyle);
    }
}

}  // namespace Crossword
