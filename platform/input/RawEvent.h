#pragma once

#include <string>

#include "platform/math/Vec2.h"

namespace Input {

// One thing a device (or a script) did, queued for the next input step. Positions are screen pixels from
// the lower-left corner. Fingers 0 and 1 are the touches the game reads; the mouse is finger 0.
struct RawEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, FingerCancel, Wheel, Key, Back };
    Kind kind = Kind::FingerMove;
    int finger = 0;
    Engine::Vec2 position{};
    Engine::Vec2 wheel{};
    // Fingers leave the screen on release (hover ends); the mouse stays.
    bool leaves = true;
    // A key string: one upper-cased letter or "[backspace]", "[delete]", "[tab]", "[space]", "[left]",
    // "[right]", "[up]", "[down]".
    std::string key;
};

}  // namespace Input
