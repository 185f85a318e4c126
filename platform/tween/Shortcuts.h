#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

namespace Tween {

enum class RotateMode {
    Fast,           // the shortest way; an exact half turn goes by increasing angle
    FastBeyond360,  // the raw angle, which may pass 360
};

// Tweens of an object's transform; the object is the target (killed with Tween::Kill(&object)).
TweenOf<float> ScaleTo(Engine::Object& o, float uniform, float duration);
TweenOf<Engine::Vec3> ScaleTo(Engine::Object& o, Engine::Vec3 scale, float duration);
TweenOf<float> LocalMoveX(Engine::Object& o, float x, float duration);
TweenOf<float> LocalMoveY(Engine::Object& o, float y, float duration);
TweenOf<float> AnchorPosX(Engine::Object& o, float x, float duration);
TweenOf<float> AnchorPosY(Engine::Object& o, float y, float duration);
TweenOf<Engine::Vec2> AnchorPos(Engine::Object& o, Engine::Vec2 p, float duration);
TweenOf<Engine::Vec2> SizeTo(Engine::Object& o, Engine::Vec2 size, float duration);
TweenOf<Engine::Vec3> MoveTo(Engine::Object& o, Engine::Vec3 worldPosition, float duration);
TweenOf<float> RotateZ(Engine::Object& o, float angle, float duration, RotateMode mode = RotateMode::FastBeyond360);

}  // namespace Tween
