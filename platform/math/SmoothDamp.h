#pragma once

#include "platform/math/Vec3.h"

namespace Engine {

// Critically damped move of `current` toward `target` over about `smoothTime` seconds, without a speed
// limit. `velocity` is the caller's state between frames. It never overshoots the target; a step of
// zero or less time changes nothing.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

}  // namespace Engine
