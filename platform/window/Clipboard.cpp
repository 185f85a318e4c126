/*
 * Hands text to the desktop through SDL, turning an SDL failure into a logged warning and a false
 * result.
 */
#include "platform/window/Clipboard.h"

#include <SDL.h>

#include <string>

#include "platform/log/Log.h"

namespace Window {

bool Clipboard::SetText(std::string_view text) {
    // SDL reads up to a terminating null, which a string_view does not promise.
    const std::string copy(text);
    if (SDL_SetClipboardText(copy.c_str()) != 0) {
        Engine::Log::Warning(std::string("Could not copy to the clipboard: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace Window
