#pragma once

namespace Input {

// The phase of a touch in the current frame, with the values the game reads.
enum class TouchPhase { None = 0, Began = 1, Moved = 2, Ended = 3, Canceled = 4, Stationary = 5 };

}  // namespace Input
