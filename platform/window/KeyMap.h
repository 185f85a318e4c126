#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Window {

// Physical keys and typed text as the on-screen keyboard's key strings.
class KeyMap {
public:
    // Backspace, Delete, Tab, Space and the arrows as "[backspace]", "[delete]", "[tab]", "[space]",
    // "[left]", "[right]", "[up]", "[down]"; none for other keys (letters come from text input).
    static std::optional<std::string> FromKeycode(int sdlKeycode);
    // Each typed character upper-cased with Turkish rules (i -> İ, ı -> I); spaces and control characters
    // are left to the key codes.
    static std::vector<std::string> FromText(std::string_view utf8);
    // A script's key: a bracketed control key as it is, anything else upper-cased with Turkish rules.
    static std::string FromScript(std::string_view key);
    // One of the eight control strings.
    static bool IsControlKey(std::string_view key);
};

}  // namespace Window
