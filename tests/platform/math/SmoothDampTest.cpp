/*
 * Moves points toward targets with the damped follower and checks the curve, the settling and the
 * edge cases of the time step. The velocity is passed by reference and carries the motion from one
 * call to the next, so each run needs its own, starting at zero unless momentum is being tested.
 */
#include "platform/math/SmoothDamp.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using Engine::SmoothDamp;
using Engine::Vec3;

// Steps from `from` toward `to` for `seconds` in steps of `dt`, checking it never passes the target.
Vec3 Follow(Vec3 from, Vec3 to, float smoothTime, float dt, float seconds, Vec3& velocity) {
    Vec3 p = from;
    const float total = Vec3::Distance(from, to);
    float lastLeft = total;
    // Rounded, not truncated: a quotient such as 0.3 / (1 / 600) may come out just under 180 and
    // would lose a step.
    const int steps = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < steps; ++i) {
        p = SmoothDamp(p, to, velocity, smoothTime, dt);
        const float left = Vec3::Distance(p, to);
        EXPECT_LE(left, lastLeft + 1e-5f) << "step " << i;
        EXPECT_LE(Vec3::Distance(from, p), total + 1e-5f) << "overshoot at step " << i;
        lastLeft = left;
    }
    return p;
}

TEST(SmoothDamp, FollowsTheCriticallyDampedCurve) {
    // Critically damped with omega = 2 / smoothTime: after smoothTime, (1 + 2) e^-2 of the way is left.
    const std::pair<float, float> cases[] = {{0.3f, 1.0f / 600.0f}, {1.0f, 1.0f / 600.0f}, {0.3f, 0.01f}};
    for (const auto& [smoothTime, dt] : cases) {
        Vec3 velocity;
        const Vec3 p = Follow({0, 0, -10}, {10, 0, -10}, smoothTime, dt, smoothTime, velocity);
        // 3 * e^-2 is about 0.406, so of 10 units some 4.06 are left and x is near 5.94.
        EXPECT_NEAR(10.0f - p.x, 10.0f * 3.0f * std::exp(-2.0f), 0.05f) << smoothTime << " " << dt;
        EXPECT_FLOAT_EQ(p.z, -10.0f);
    }
}

TEST(SmoothDamp, SettlesOnTheTargetWithoutOvershoot) {
    // A step of 1 s is over three times the smooth time of 0.3 s, and 5 s is then just five steps.
    const float steps[] = {1.0f / 60.0f, 0.1f, 1.0f};  // large steps stay stable
    for (float dt : steps) {
        Vec3 velocity;
        const Vec3 p = Follow({-3, 4, -10}, {5, -2, -10}, 0.3f, dt, 5.0f, velocity);
        EXPECT_LT(Vec3::Distance(p, {5, -2, -10}), 1e-3f) << dt;
        EXPECT_LT(velocity.Length(), 1e-2f) << dt;
    }
}

TEST(SmoothDamp, KeepsMomentumTowardANewTarget) {
    Vec3 velocity{20, 0, 0};
    const Vec3 p = SmoothDamp({0, 0, 0}, {0, 0, 0}, velocity, 0.3f, 1.0f / 60.0f);
    EXPECT_GT(p.x, 0.0f);  // carried past the target by its velocity, then clamped back
    Vec3 v2{20, 0, 0};
    const Vec3 q = SmoothDamp({0, 0, 0}, {10, 0, 0}, v2, 0.3f, 1.0f / 60.0f);
    // At its starting speed the point would cover 20 / 60 = 0.33 in this step; at least half of
    // that must remain.
    EXPECT_GT(q.x, 20.0f / 60.0f * 0.5f);
}

TEST(SmoothDamp, NoTimeNoMove) {
    Vec3 velocity{1, 2, 3};
    // NaN fails every ordered comparison, so a check for dt <= 0 alone would let it through.
    const float steps[] = {0.0f, -0.1f, std::nanf("")};
    for (float dt : steps) {
        EXPECT_EQ(SmoothDamp({1, 1, 1}, {5, 5, 5}, velocity, 0.3f, dt), Vec3(1, 1, 1));
        EXPECT_EQ(velocity, Vec3(1, 2, 3));
    }
    Vec3 still;
    // A smooth time of 0 makes 2 / smoothTime infinite, and infinity times a zero distance is NaN,
    // which would fail both comparisons.
    EXPECT_EQ(SmoothDamp({2, 2, 2}, {2, 2, 2}, still, 0.0f, 1.0f / 60.0f), Vec3(2, 2, 2));
    EXPECT_EQ(still, Vec3());
}

}  // namespace
