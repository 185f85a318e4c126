/*
 * Writes edge insets as rectangle offsets, negating the right one, whose offset grows outward.
 */
#include "toolkit/keyboard/RectInsets.h"

void RectInsets::SetLeft(Engine::RectTransform& rect, float value) { rect.SetOffsetMinX(value); }

void RectInsets::SetRight(Engine::RectTransform& rect, float value) { rect.SetOffsetMaxX(-value); }
