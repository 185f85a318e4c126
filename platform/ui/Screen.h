#pragma once

#include "platform/engine/Event.h"
#include "platform/math/Rect.h"

namespace UI {

// The screen the game draws on, in pixels: the window's letterboxed portrait area, or the headless size.
// The safe area is in pixels with x, y from the lower-left corner; it is the whole screen unless set
// (`--safe-area` simulates a notched phone). Changing either marks the current world for drawing and
// raises OnChanged.
class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);

    static Engine::Rect SafeArea();
    static void SetSafeArea(Engine::Rect area);
    static void ClearSafeArea();

    // Raised after the size or the safe area changed (a window resize), so that views fitted to the
    // screen can fit again. Listeners hold a ScopedSubscription; the event lives for the whole process.
    static Engine::Event<>& OnChanged();
};

}  // namespace UI
