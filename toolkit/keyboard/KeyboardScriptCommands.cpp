/*
 * Lets window scripts type on the on-screen keyboard. Register installs the "type" command and the
 * key check; both look up the visible keyboard through KeyboardOnScreen and a key through FindKey,
 * and return none on success or a message on failure. Type does not call the key itself but sends
 * finger events at its place on screen, one letter at a time.
 */
#include "toolkit/keyboard/KeyboardScriptCommands.h"

#include "platform/engine/Object.h"
#include "platform/input/InputSystem.h"
#include "platform/text/TurkishCase.h"
#include "platform/text/Utf8.h"
#include "platform/ui/ScreenGeometry.h"
#include "toolkit/keyboard/TavKeyboard.h"

void KeyboardScriptCommands::Register() {
    Window::ScriptCommandRegistry::Register("type", Type);
    Window::ScriptCommandRegistry::SetKeyCheck(CheckKey);
}

TavKeyboard* KeyboardScriptCommands::KeyboardOnScreen() {
    TavKeyboard* keyboard = TavKeyboard::Instance();
    if (!keyboard || !keyboard->Enabled() || !keyboard->GetObject().ActiveInHierarchy()) return nullptr;
    return keyboard;
}

TavKeyboardKey* KeyboardScriptCommands::FindKey(const TavKeyboard& keyboard, std::string_view value) {
    for (const auto& ref : keyboard.actualKeys) {
        TavKeyboardKey* key = ref.Get();
        // A spacer does not match whatever its value is; when two keys share a value, the first in
        // the list wins.
        if (key && key->keyType != KeyType::spacer && key->keyValue == value) return key;
    }
    return nullptr;
}

std::optional<std::string> KeyboardScriptCommands::CheckKey(Engine::World&, std::string_view key) {
    const TavKeyboard* keyboard = KeyboardOnScreen();
    if (!keyboard) return "no keyboard on screen";
    if (!FindKey(*keyboard, key)) return std::string(key) + " is not a key of the keyboard on screen";
    return std::nullopt;
}

std::optional<std::string> KeyboardScriptCommands::Type(Window::ScriptCommandRegistry::Context& context,
                                                        const std::vector<std::string>& args) {
    if (args.size() != 1 || args[0].empty()) return "expects 1 argument";
    // Turkish rules turn "i" into "İ" and "ı" into "I", so the keys must carry capital values. The
    // text is split by character because "İ" takes two bytes in UTF-8.
    for (const std::string& letter : Text::Utf8::Characters(Text::ToUpperTr(args[0]))) {
        // Looked up anew for each letter, since the frames run for the previous one may have
        // hidden or changed the keyboard. On a failure here the earlier letters stay typed.
        const TavKeyboard* keyboard = KeyboardOnScreen();
        if (!keyboard) return "no keyboard on screen";
        const TavKeyboardKey* key = FindKey(*keyboard, letter);
        if (!key) return letter + " is not a key of the keyboard on screen";
        const auto at = UI::ScreenGeometry::ScreenCenter(key->GetObject());
        if (!at) return "the key " + letter + " is not on screen";
        context.input.FingerDown(0, *at);
        // A frame runs after the press and another after the release, so the two are not handled
        // in the same frame and the next letter starts with the finger up.
        context.stepFrame();
        context.input.FingerUp(0, *at, true);
        context.stepFrame();
    }
    return std::nullopt;
}
