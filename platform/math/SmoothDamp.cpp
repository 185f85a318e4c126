/*
 * Advances a damped spring by one step, updating the caller's velocity along with the position.
 */
#include "platform/math/SmoothDamp.h"

#include <algorithm>

namespace Engine {

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    // Written as a negation so that a NaN step also returns here.
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    // Keeps the division below away from zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A close fit of exp(-x) that stays stable for large steps.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const Vec3 change = current - target;
    const Vec3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vec3 output = target + (change + temp) * decay;

    const Vec3 toTarget = target - current;
    const Vec3 past = output - target;
    // A positive dot product means the step went past the target: from 0 toward 10, an output of
    // 10.2 gives 10 * 0.2 > 0, so it snaps to 10 and stops.
    if (toTarget.x * past.x + toTarget.y * past.y + toTarget.z * past.z > 0.0f) {
        output = target;
        velocity = Vec3();
    }
    return output;
}

}  // namespace Engine
