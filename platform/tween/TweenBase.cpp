/*
 * Turns a tick count into one drawn state of a tween. Goto skips the delay, runs Begin once, finds
 * the current loop and its fraction, then eases that fraction and hands it to Apply in the derived
 * class. Completion callbacks and the active flag are untouched here.
 */
#include "platform/tween/TweenBase.h"

#include <cmath>

#include "platform/engine/Trackable.h"
#include "platform/engine/World.h"

namespace Tween {

void TweenBase::SetTarget(const Engine::Trackable* target) {
    targetKey_ = target;
    hasTarget_ = target != nullptr;
    if (target) {
        targetToken_ = target->LifeToken();
    } else {
        targetToken_.reset();
    }
}

std::int64_t TweenBase::DelayTicks() const { return Engine::SecondsToTicks(delay < 0.0f ? 0.0 : delay); }

std::int64_t TweenBase::DurationTicks() const { return Engine::SecondsToTicks(duration < 0.0f ? 0.0 : duration); }

std::int64_t TweenBase::SpanTicks() const {
    // Returned before any sum, so adding the delay cannot overflow.
    if (loops < 0) return std::numeric_limits<std::int64_t>::max();
    return DelayTicks() + DurationTicks() * Runs();
}

void TweenBase::Goto(std::int64_t ticks) {
    const std::int64_t delayT = DelayTicks();
    if (ticks < delayT) return;
    if (!started_) {
        started_ = true;
        Begin();
    }
    const std::int64_t durT = DurationTicks();
    const std::int64_t p = ticks - delayT;
    if (durT <= 0 || IsFinishedAt(ticks)) {
        // An even number of yoyo runs ends where it began: 2 loops finish at 0, 3 at 1.
        const bool backAtStart = loopType == LoopType::Yoyo && loops > 0 && Runs() % 2 == 0;
        const float f = backAtStart ? 0.0f : 1.0f;
        Apply(Evaluate(ease, f), f);
        return;
    }
    const auto loop = static_cast<int>(p / durT);
    // Several loops skipped in one step give a single LoopStarted.
    if (loop != lastLoop_) {
        lastLoop_ = loop;
        LoopStarted();
    }
    float f = static_cast<float>(static_cast<double>(p - static_cast<std::int64_t>(loop) * durT) / static_cast<double>(durT));
    // With 10-tick runs, p = 13 is loop 1 at 0.3, mirrored to 0.7.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) f = 1.0f - f;
    Apply(Evaluate(ease, f), f);
}

}  // namespace Tween
