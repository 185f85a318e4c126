/*
 * Builds the rows and keys of a layout and turns presses into OnKeyInput. Keys report to it: a
 * press or a slide onto a key makes that key active, and the lift calls KeyPressed, which sends
 * the active key's value once. Computer keys arrive through the input system's hook and are
 * replayed as a tap on the matching on-screen key, so both sources meet in the same event. The
 * layout and both template names must be set before GenerateKeyboard.
 */
#include "toolkit/keyboard/TavKeyboard.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"

// The first keyboard alive claims the shared instance. The reference is never cleared by hand:
// once its keyboard is destroyed it no longer counts as alive, and the next keyboard created can
// take over.
void TavKeyboard::OnCreate() {
    if (instance_.IsAlive() && instance_.Get() != this) {
        Engine::Destroy(&GetObject());
        return;
    }
    instance_ = this;
}

void TavKeyboard::OnEnable() {
    // A duplicate lives on until the end of the frame; if it subscribed too, a computer key in
    // that time would be handled twice.
    if (Instance() != this) return;
    if (Input::InputSystem* input = Input::InputSystem::Of(*GetWorld()))
        keyHook_ = input->OnKey.Add([this](const std::string& key) { PressComputerKey(key); });
}

// The hook calls into this object, so it must not outlast the time the keyboard is enabled.
void TavKeyboard::OnDisable() { keyHook_.Remove(); }

void TavKeyboard::ClearKeyboard() {
    for (const Engine::Ref<Engine::Object>& row : actualRows) {
        if (!row) continue;
        // Hidden at once: the destroy lands at the end of the frame, and this frame's layout and drawing
        // must not see the old rows beside the new ones.
        row->SetActive(false);
        Engine::Destroy(row.Get());
    }
    actualRows.clear();
    actualKeys.clear();
    // The old key object still exists until the end of the frame, and a lift before then would
    // otherwise send its value.
    activeKey = nullptr;
}

void TavKeyboard::GenerateKeyboard() {
    // Clearing comes before the layout check, so a call without a layout leaves an empty keyboard,
    // not the old one.
    ClearKeyboard();
    if (!keyboardLayout) {
        Engine::Log::Error("[TavKeyboard] no keyboard layout to generate");
        return;
    }
    Engine::World& world = Engine::World::Require();
    for (const KeyboardRow& layoutRow : keyboardLayout->rows) {
        if (rowPrefab.empty()) continue;
        Engine::Object* row = world.Instantiate(rowPrefab, &GetObject());
        if (!row) continue;
        actualRows.emplace_back(row);
        row->SetActive(true);
        for (const KeyboardKey& layoutKey : layoutRow.keys) {
            if (keyPrefab.empty()) continue;
            Engine::Object* keyObject = world.Instantiate(keyPrefab, row);
            if (!keyObject) continue;
            TavKeyboardKey* key = keyObject->GetComponent<TavKeyboardKey>();
            if (!key) {
                Engine::Log::Error("[TavKeyboard] key template " + keyPrefab + " has no TavKeyboardKey");
                continue;
            }
            keyObject->SetActive(true);
            // The whole touch width in layout units: a width of 1 with a left offset of 0.5 gives
            // 1.5. UpdateWidth turns it into pixels.
            key->keyWidth = layoutKey.width + layoutKey.leftClickableOffset + layoutKey.rightClickableOffset;
            key->leftClickableOffset = layoutKey.leftClickableOffset;
            key->rightClickableOffset = layoutKey.rightClickableOffset;
            if (layoutKey.type == KeyType::spacer) {
                key->SetSpacer();
            } else {
                key->keyId = layoutKey.keyValue;
                if (layoutKey.displayIcon) {
                    key->SetLabelIcon(layoutKey.icon);
                } else {
                    key->SetLabelText(layoutKey.label);
                }
                if (layoutKey.overrideSpacing) {
                    key->SetOverrideSpacing(true);
                    key->SetLeftSpacing(layoutKey.leftSpace);
                    key->SetRightSpacing(layoutKey.rightSpace);
                }
                key->keyValue = layoutKey.keyValue;
                key->keyType = layoutKey.type;
                // The first hold image with the layout's id is used. If none matches, the key has
                // no hold image and OnButtonPress changes its background instead.
                for (const HoverImage& hover : key->hoverImages) {
                    if (hover.imageId != layoutKey.hoverObjectId) continue;
                    key->SetButtonHoldImageObj(hover.image.Get());
                    key->labelOffsetX = hover.labelOffsetX;
                    key->labelOffsetY = hover.labelOffsetY;
                    break;
                }
            }
            key->ApplyColors();
            key->SetParentKeyboard(this);
            actualKeys.emplace_back(key);
        }
    }
    // Last, because the scale depends on the widest row and is applied to every key in actualKeys.
    FitKeyWidths();
}

// One unit of layout width is the usable width divided by the widest row. At a width of 1080, side
// spacing 10 and a widest row of 10, it is 1060 / 10 = 106, and a row of 9 single-width keys takes
// 954. It runs only as part of GenerateKeyboard, so a new keyboard width needs a new generation.
void TavKeyboard::FitKeyWidths() {
    maxRowWidth = 0.0f;
    if (!keyboardLayout) return;
    for (const KeyboardRow& row : keyboardLayout->rows) {
        float sum = 0.0f;
        for (const KeyboardKey& key : row.keys) sum += key.width;
        maxRowWidth = std::max(maxRowWidth, sum);
    }
    if (maxRowWidth <= 0.0f) return;  // no keys to fit
    const float unit = (Transform().Width() - 2.0f * sideSpacing) / maxRowWidth;
    for (const Engine::Ref<TavKeyboardKey>& key : actualKeys)
        if (key) key->UpdateWidth(unit);
}

void TavKeyboard::SetActiveKey(TavKeyboardKey* key) {
    // The previous key goes back to idle first, so two keys never stay pressed in one slide. The
    // new key shows its own press after this call.
    if (activeKey) activeKey->OnButtonRelease();
    activeKey = key;
}

void TavKeyboard::KeyPressed() {
    if (!activeKey) return;
    TavKeyboardKey& key = *activeKey;
    // Released before listeners run: if one of them disables and tints this key, the idle style is
    // already set, and the second release in OnPointerUp does not restyle over the tint.
    key.OnButtonRelease();
    const std::string value = key.keyValue;
    // Forgotten before the raise: a later lift over a disabled key, or a listener pressing again,
    // must never send this key a second time.
    activeKey = nullptr;
    OnKeyInput.Raise(value);
}

// Goes through the key's own pointer handlers, so its look, the active key and OnKeyInput change
// as they do for a finger. A key held by a finger at that moment is released and no longer active,
// so its lift sends nothing.
bool TavKeyboard::PressKey(std::string_view value) {
    for (const Engine::Ref<TavKeyboardKey>& ref : actualKeys) {
        TavKeyboardKey* key = ref.Get();
        if (!key || key->keyType == KeyType::spacer || key->keyValue != value) continue;
        // The first match decides; a later key with the same value is not tried.
        if (key->isDisabled) return false;
        const UI::PointerEventData data;
        key->OnPointerDown(data);
        key->OnPointerUp(data);
        return true;
    }
    return false;
}

void TavKeyboard::PressComputerKey(std::string_view value) {
    if (PressKey(value)) return;
    if (std::find(ControlKeys.begin(), ControlKeys.end(), value) == ControlKeys.end()) return;
    // PressKey answers false both for a disabled key and for a missing one, and only the missing
    // one may be sent. With no "[left]" key in the layout, "[left]" is raised directly; with a
    // disabled "[backspace]" key on screen, nothing is.
    const bool onScreen = std::any_of(actualKeys.begin(), actualKeys.end(),
                                      [&](const Engine::Ref<TavKeyboardKey>& k) { return k && k->keyValue == value; });
    if (!onScreen) OnKeyInput.Raise(std::string(value));
}
