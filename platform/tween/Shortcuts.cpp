/*
 * Builds tweens over an object's transform, each from a getter that reads the current value and a
 * setter that writes the new one, passed to To with the end value and duration. The lambdas hold a
 * Ref, not the object itself, so they may outlive it: the getter then returns a fixed fallback and
 * the setter does nothing.
 */
#include "platform/tween/Shortcuts.h"

#include <cmath>

namespace Tween {
namespace {


// The live object, or nothing once it is gone; setters never touch a destroyed object.
Engine::Ref<Engine::Object> R(Engine::Object& o) { return Engine::Ref<Engine::Object>(&o); }

}  // namespace

TweenOf<float> ScaleTo(Engine::Object& o, float uniform, float duration) {
    auto r = R(o);
    // One float stands for the whole scale, so the start is read from x alone: a scale of (2, 3,
    // 1) going to 4 runs from 2.
    return To<float>([r] { return r ? r->Transform().LocalScale().x : 1.0f; },
                     [r](float v) { if (r) r->Transform().SetLocalScale(v); }, uniform, duration, &o);
}

TweenOf<Engine::Vec3> ScaleTo(Engine::Object& o, Engine::Vec3 scale, float duration) {
    auto r = R(o);
    return To<Engine::Vec3>([r] { return r ? r->Transform().LocalScale() : Engine::Vec3::One(); },
                            [r](Engine::Vec3 v) { if (r) r->Transform().SetLocalScale(v); }, scale, duration, &o);
}

// One axis of the local position (0 = x, 1 = y).
TweenOf<float> LocalMoveAxis(Engine::Object& o, float value, float duration, int axis) {
    auto r = R(o);
    return To<float>([r, axis] { return r ? (axis == 0 ? r->Transform().LocalPosition().x : r->Transform().LocalPosition().y) : 0.0f; },
                     [r, axis](float v) {
                         if (!r) return;
                         // Read afresh at each write with one component replaced, so an x and a y
                         // tween can run on the same object without undoing each other.
                         auto p = r->Transform().LocalPosition();
                         (axis == 0 ? p.x : p.y) = v;
                         r->Transform().SetLocalPosition(p);
                     },
                     value, duration, &o);
}

TweenOf<float> LocalMoveX(Engine::Object& o, float x, float duration) { return LocalMoveAxis(o, x, duration, 0); }

TweenOf<float> LocalMoveY(Engine::Object& o, float y, float duration) { return LocalMoveAxis(o, y, duration, 1); }

TweenOf<float> AnchorPosX(Engine::Object& o, float x, float duration) {
    auto r = R(o);
    return To<float>([r] { return r ? r->Transform().AnchoredPosition().x : 0.0f; },
                     [r](float v) { if (r) r->Transform().SetAnchoredX(v); }, x, duration, &o);
}

TweenOf<float> AnchorPosY(Engine::Object& o, float y, float duration) {
    auto r = R(o);
    return To<float>([r] { return r ? r->Transform().AnchoredPosition().y : 0.0f; },
                     [r](float v) { if (r) r->Transform().SetAnchoredY(v); }, y, duration, &o);
}

TweenOf<Engine::Vec2> AnchorPos(Engine::Object& o, Engine::Vec2 p, float duration) {
    auto r = R(o);
    return To<Engine::Vec2>([r] { return r ? r->Transform().AnchoredPosition() : Engine::Vec2{}; },
                            [r](Engine::Vec2 v) { if (r) r->Transform().SetAnchoredPosition(v); }, p, duration, &o);
}

TweenOf<Engine::Vec2> SizeTo(Engine::Object& o, Engine::Vec2 size, float duration) {
    auto r = R(o);
    return To<Engine::Vec2>([r] { return r ? r->Transform().SizeDelta() : Engine::Vec2{}; },
                            [r](Engine::Vec2 v) { if (r) r->Transform().SetSizeDelta(v); }, size, duration, &o);
}

TweenOf<Engine::Vec3> MoveTo(Engine::Object& o, Engine::Vec3 worldPosition, float duration) {
    auto r = R(o);
    return To<Engine::Vec3>([r] { return r ? r->Transform().WorldPosition() : Engine::Vec3{}; },
                            [r](Engine::Vec3 v) { if (r) r->Transform().SetWorldPosition(v); }, worldPosition,
                            duration, &o);
}

TweenOf<float> RotateZ(Engine::Object& o, float angle, float duration, RotateMode mode) {
    auto r = R(o);
    // Here the angle is taken as it stands: 0 to 720 makes two full turns, while the branch below
    // would not turn at all, as the remainder of 720 by 360 is 0.
    if (mode == RotateMode::FastBeyond360) {
        return To<float>([r] { return r ? r->Transform().LocalRotationZ() : 0.0f; },
                         [r](float v) { if (r) r->Transform().SetLocalRotationZ(v); }, angle, duration, &o);
    }
    // Shortest way: tween a delta from the angle read at the start.
    auto start = std::make_shared<float>(0.0f);
    // Shared through pointers because the getter computes these values and the setter, a separate
    // lambda, needs them after this call has returned.
    auto delta = std::make_shared<float>(0.0f);
    auto progress = std::make_shared<float>(0.0f);
    return To<float>(
        [r, start, delta, angle] {
            const float from = r ? r->Transform().LocalRotationZ() : 0.0f;
            *start = from;
            // Folds the difference into (-180, 180]. From 350 to 10 it is -340, which becomes 20;
            // from 10 to 350 it is 340, which becomes -20. A half turn comes out as +180 either
            // way.
            float d = std::fmod(angle - from, 360.0f);
            if (d < 0.0f) d += 360.0f;
            if (d > 180.0f) d -= 360.0f;
            *delta = d;
            // What is tweened is the fraction of the turn, from this 0 to 1. The getter has to run
            // before the first write, since start and delta are 0 until then.
            return 0.0f;
        },
        [r, start, delta, progress](float f) {
            *progress = f;
            // The last write is start plus delta, which may differ from the requested angle by
            // full turns: 350 to 10 ends at 370.
            if (r) r->Transform().SetLocalRotationZ(*start + *delta * f);
        },
        1.0f, duration, &o);
}

}  // namespace Tween
