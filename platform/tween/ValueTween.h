#pragma once

#include <functional>
#include <utility>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/tween/TweenBase.h"

namespace Tween {

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Engine::Vec2 Lerp(Engine::Vec2 a, Engine::Vec2 b, float t) { return Engine::Vec2::Lerp(a, b, t); }
inline Engine::Vec3 Lerp(Engine::Vec3 a, Engine::Vec3 b, float t) { return Engine::Vec3::Lerp(a, b, t); }
inline Engine::Color Lerp(Engine::Color a, Engine::Color b, float t) { return Engine::Color::Lerp(a, b, t); }

// Animates one property through a getter and a setter. The start value is read when the tween begins
// (after its delay), except in from-mode, where it is given and the end is read at build time.
template <typename T>
class ValueTween : public TweenBase {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    void MakeFrom(T from) {
        fromMode_ = true;
        end_ = getter_();
        start_ = from;
        setter_(start_);
    }

protected:
    void Begin() override {
        if (!fromMode_) start_ = getter_();
    }
    void Apply(float eased, float) override { setter_(Lerp(start_, end_, eased)); }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_{};
    bool fromMode_ = false;
};

}  // namespace Tween
