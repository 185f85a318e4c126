#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "platform/tween/Ease.h"

namespace Engine {
class Trackable;
}

namespace Tween {

enum class LoopType { Restart, Yoyo };

// One animation on the timeline: a delay, then `loops` runs of `duration` seconds (-1 loops: endless;
// 0 plays once, as 1 does, so a motion whose count was left at zero still animates).
// Value tweens and sequences derive from it. Owned by the world's tween manager (and by a sequence it
// is placed in); callers hold `Handle`s.
class TweenBase {
public:
    virtual ~TweenBase() = default;

    float delay = 0.0f;
    float duration = 0.0f;
    Ease ease = DefaultEase;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::function<void()> onComplete;

    bool active = true;
    bool inSequence = false;
    std::int64_t elapsedTicks = 0;

    void SetTarget(const Engine::Trackable* target);
    const void* TargetKey() const { return targetKey_; }
    bool TargetGone() const { return hasTarget_ && targetToken_.expired(); }

    // Times are counted in the engine's whole ticks, so a 0.07 s tween ends exactly on its frame.
    std::int64_t DelayTicks() const;
    std::int64_t DurationTicks() const;
    // Total time from the start of the delay to the end of the last loop (endless: the largest value).
    std::int64_t SpanTicks() const;
    // Shows the state `ticks` after this tween's own start (its delay included). Nothing is written
    // before the delay has passed.
    void Goto(std::int64_t ticks);
    bool IsFinishedAt(std::int64_t ticks) const { return loops >= 0 && ticks >= SpanTicks(); }

protected:
    // `loops` with 0 read as 1.
    int Runs() const { return loops == 0 ? 1 : loops; }
    virtual void Begin() {}
    virtual void Apply(float easedFraction, float rawFraction) = 0;
    // A new loop of a restarting sequence.
    virtual void LoopStarted() {}

private:
    bool started_ = false;
    int lastLoop_ = 0;
    const void* targetKey_ = nullptr;
    std::weak_ptr<char> targetToken_;
    bool hasTarget_ = false;
};

}  // namespace Tween
