/*
 * Turns key codes, typed text and script keys into one set of key strings, so a script presses the
 * same keys as a player. Key codes and text come from the same physical keyboard, so each key must
 * be reported by only one of them.
 */
#include "platform/window/KeyMap.h"

#include <SDL.h>

#include "platform/text/TurkishCase.h"
#include "platform/text/Utf8.h"

namespace Window {

std::optional<std::string> KeyMap::FromKeycode(int key) {
    switch (key) {
        case SDLK_BACKSPACE:
        case SDLK_KP_BACKSPACE:
            return "[backspace]";
        case SDLK_DELETE:
            return "[delete]";
        case SDLK_TAB:
        case SDLK_KP_TAB:
            return "[tab]";
        case SDLK_SPACE:
        case SDLK_KP_SPACE:
            return "[space]";
        case SDLK_LEFT:
            return "[left]";
        case SDLK_RIGHT:
            return "[right]";
        case SDLK_UP:
            return "[up]";
        case SDLK_DOWN:
            return "[down]";
        default:
            return std::nullopt;
    }
}

std::vector<std::string> KeyMap::FromText(std::string_view utf8) {
    std::vector<std::string> out;
    for (const std::string& ch : Text::Utf8::Characters(utf8)) {
        const char32_t cp = Text::Utf8::Decode(ch).front();
        // A typed space arrives both as text and as a key code; dropping it here keeps it from
        // counting twice. Characters that decode to the replacement character are dropped too.
        if (cp <= 0x20 || cp == 0x7f || cp == Text::Utf8::Replacement) continue;
        out.push_back(Text::ToUpperTr(ch));
    }
    return out;
}

std::string KeyMap::FromScript(std::string_view key) {
    // The length test keeps "[]" from passing as a bracketed key. The name inside is not checked,
    // so "[foo]" comes back unchanged as well.
    if (key.size() > 2 && key.front() == '[' && key.back() == ']') return std::string(key);
    return Text::ToUpperTr(key);
}

bool KeyMap::IsControlKey(std::string_view key) {
    for (std::string_view control :
         {"[tab]", "[backspace]", "[delete]", "[space]", "[left]", "[right]", "[up]", "[down]"})
        if (key == control) return true;
    return false;
}

}  // namespace Window
