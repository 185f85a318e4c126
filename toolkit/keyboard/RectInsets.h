#pragma once

#include "platform/engine/RectTransform.h"

// Edge insets of a rectangle stretched across its parent.
class RectInsets {
public:
    // The left edge `value` in from the parent's left edge; the vertical offsets are kept.
    static void SetLeft(Engine::RectTransform& rect, float value);
    // The right edge `value` in from the parent's right edge; the vertical offsets are kept.
    static void SetRight(Engine::RectTransform& rect, float value);
};
