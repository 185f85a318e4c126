#pragma once

#include "platform/math/Color.h"

// Keyboard colours as a content asset. Nothing reads it: keys take their colours from the theme library
// through style keys.
struct KeyboardTheme {
    Engine::Color background;
    Engine::Color charKeyBackground;
    Engine::Color charKeyLabel;
    Engine::Color actionKeyBackground;
    Engine::Color actionKeyLabel;
    Engine::Color actionKeyBackgroundPressed;
    Engine::Color actionKeyLabelPressed;
};
