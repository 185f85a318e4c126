#pragma once

#include <string_view>

namespace Window {

// The desktop's clipboard, reached through the window system; only while a window is open.
class Clipboard {
public:
    // False (with a warning) when the text could not be handed on.
    static bool SetText(std::string_view text);
};

}  // namespace Window
