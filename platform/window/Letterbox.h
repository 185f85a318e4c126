#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"

namespace Window {

// The portrait game area inside a window: the largest rect of the game's aspect ratio, centred, in window
// pixels from the top-left (bars fill the rest).
struct Letterbox {
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;

    static Letterbox Fit(int windowWidth, int windowHeight, float aspect = 9.0f / 16.0f);
    // A window pixel (top-left origin) as a screen point of the game area (lower-left origin).
    Engine::Vec2 ToScreen(Engine::Vec2 windowPixel) const;
    bool Contains(Engine::Vec2 windowPixel) const;
};

}  // namespace Window
