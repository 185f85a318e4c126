/*
 * Fits the game's aspect into a window and maps window pixels into the fitted area, with y turned
 * to run upwards.
 */
#include "platform/window/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace Window {

// A 1920 by 1080 window is wider than 9:16, so the height stays, the width is 607.5 rounded to
// 608, and x is 656. Sizes below 1 count as 1, which keeps the divisions from zero.
Letterbox Letterbox::Fit(int ww, int wh, float aspect) {
    ww = std::max(ww, 1);
    wh = std::max(wh, 1);
    Letterbox b;
    if (static_cast<float>(ww) / static_cast<float>(wh) > aspect) {
        b.height = wh;
        b.width = std::max(1, static_cast<int>(std::lround(wh * aspect)));
    } else {
        b.width = ww;
        b.height = std::max(1, static_cast<int>(std::lround(ww / aspect)));
    }
    b.x = (ww - b.width) / 2;
    b.y = (wh - b.height) / 2;
    return b;
}

// With y 0 and height 960, pixel row 0 maps to 960 and row 960 to 0. Points on the bars are not
// clamped and land outside the screen.
Engine::Vec2 Letterbox::ToScreen(Engine::Vec2 p) const {
    return {p.x - static_cast<float>(x), static_cast<float>(height) - (p.y - static_cast<float>(y))};
}

bool Letterbox::Contains(Engine::Vec2 p) const {
    return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
}

}  // namespace Window
