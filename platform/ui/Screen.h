#pragma once

#include "platform/math/Rect.h"

namespace UI {

// The screen the game draws on, in pixels: the window's letterboxed portrait area, or the headless size.
// The safe area is in pixels with x, y from the lower-left corner; it is the whole screen unless set
// (`--safe-area` simulates a notched phone). Changing either marks the current world for drawing.
class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);

    static Engine::Rect SafeArea();
    static void SetSafeArea(Engine::Rect area);
    static void ClearSafeArea();
};

}  // namespace UI
