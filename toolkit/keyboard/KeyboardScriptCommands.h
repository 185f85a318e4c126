#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/ScriptCommandRegistry.h"

class TavKeyboard;
class TavKeyboardKey;

// The script lines that use the on-screen keyboard: `type WORD` taps the key of each letter through the
// pointer path (a disabled key is tapped too, and does what a tap on it does: nothing), and the check
// that makes a `key` line fail when its value is no key of the keyboard on screen.
class KeyboardScriptCommands {
public:
    // Registers `type` and the key check.
    static void Register();

    static std::optional<std::string> Type(Window::ScriptCommandRegistry::Context& context,
                                           const std::vector<std::string>& args);
    static std::optional<std::string> CheckKey(Engine::World& world, std::string_view key);

    // The keyboard instance while it shows; none otherwise.
    static TavKeyboard* KeyboardOnScreen();
    // Its first key with that value (spacers have none).
    static TavKeyboardKey* FindKey(const TavKeyboard& keyboard, std::string_view value);
};
