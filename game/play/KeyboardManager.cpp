/*
 * Puts the layout named by a shared variable on the on-screen keyboard and rebuilds it when the
 * variable names another one. Listeners hear of a new keyboard only after its keys exist. The key
 * switches work on the keys of the keyboard built last, so a rebuild calls for applying them
 * again.
 */
#include "game/play/KeyboardManager.h"

#include <algorithm>

#include "platform/math/SubtractiveRandom.h"
#include "platform/text/Utf8.h"

namespace {

bool Contains(const std::vector<std::string>& letters, std::string_view value) {
    return std::find(letters.begin(), letters.end(), value) != letters.end();
}

}  // namespace

void KeyboardManager::OnStart() {
    if (!selectedKeyboardLayout) return;
    SetKeyboard(selectedKeyboardLayout->Value());
    layoutChanged_ = selectedKeyboardLayout->OnValueChanged.Add([this](const std::string& id) {
        // The choice's button has built it already before it writes the variable.
        if (id != shownId_) SetKeyboard(id);
    });
}

bool KeyboardManager::HasKeyboard(std::string_view id) const {
    // Only the first entry with the id counts: if it has no layout, a later duplicate does not
    // help.
    const auto entry = std::find_if(keyboards.begin(), keyboards.end(), [id](const Keyboard& k) { return k.id == id; });
    return entry != keyboards.end() && entry->keyboardLayout;
}

void KeyboardManager::OnDestroy() { layoutChanged_.Remove(); }

void KeyboardManager::SetKeyboard(std::string_view id) {
    const auto entry = std::find_if(keyboards.begin(), keyboards.end(), [id](const Keyboard& k) { return k.id == id; });
    if (entry == keyboards.end() || !entry->keyboardLayout || !keyboard) return;
    // The event may change the list; keep what it needs.
    const std::string shownId = entry->id;
    keyboard->keyboardLayout = entry->keyboardLayout;
    keyboard->GenerateKeyboard();
    // Set before the event, so a listener that writes the same id to the variable does not start
    // another build.
    shownId_ = shownId;
    OnKeyboardChanged.Raise(shownId);
}

void KeyboardManager::ActivateAllKeys() {
    if (!keyboard) return;
    for (const auto& key : keyboard->actualKeys)
        if (key) key->SetDisabled(false);
}

// Keys that are not character keys keep their state. Letters "A" and "B" give the seed 65 + 66 =
// 131, in either order. With keys A to E and `extra` 2, C, D and E are disabled first, then one of
// three and one of the remaining two are freed.
void KeyboardManager::ActivateKeysByLetters(const std::vector<std::string>& letters, std::int32_t extra) {
    if (!keyboard) return;
    std::vector<TavKeyboardKey*> disabled;
    for (const auto& ref : keyboard->actualKeys) {
        TavKeyboardKey* key = ref.Get();
        if (!key || key->keyType != KeyType::character) continue;
        if (Contains(letters, key->keyValue)) {
            key->SetDisabled(false);
        } else {
            key->SetDisabled(true);
            disabled.push_back(key);
        }
    }

    std::int64_t sum = 0;
    for (const std::string& letter : letters) sum += Text::Utf8::Utf16UnitSum(letter);
    // A sum past the 32-bit range wraps, as an int accumulator would.
    const auto seed = static_cast<std::int32_t>(static_cast<std::uint32_t>(sum));
    Engine::SubtractiveRandom random(seed);
    for (std::int32_t i = 0; i < extra && !disabled.empty(); ++i) {
        const auto index = static_cast<std::size_t>(random.Next(0, static_cast<std::int32_t>(disabled.size())));
        disabled[index]->SetDisabled(false);
        // Removing the freed key keeps it from being drawn twice; an `extra` above the number of
        // disabled keys simply frees them all.
        disabled.erase(disabled.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

// Only switches off; the other keys keep the state an earlier call gave them.
void KeyboardManager::DeactivateKeysByLetters(const std::vector<std::string>& letters) {
    if (!keyboard) return;
    for (const auto& ref : keyboard->actualKeys) {
        TavKeyboardKey* key = ref.Get();
        if (key && key->keyType == KeyType::character && Contains(letters, key->keyValue)) key->SetDisabled(true);
    }
}
