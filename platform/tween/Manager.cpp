/*
 * Hooks a step into the world's frame and advances the listed tweens there. Ending a tween only
 * clears its active flag; its entry stays listed until the sweep that closes a Step, so killing
 * never reshapes the list under a running loop.
 */
#include "platform/tween/Manager.h"

#include <algorithm>

#include "platform/engine/Barrier.h"
#include "platform/engine/World.h"

namespace Tween {

Manager::Manager(Engine::World& world) {
    world.AddSystem(Engine::FrameStep::Tweens, [this](Engine::World& w) { Step(w.DeltaTicks()); });
}

Manager& Manager::Current() { return Engine::World::Require().Extension<Manager>(); }

void Manager::Add(std::shared_ptr<TweenBase> t) { tweens_.push_back(std::move(t)); }

void Manager::Finish(TweenBase& t) {
    // Cleared before the callback, so a Kill of this tween from inside it returns at once instead
    // of completing twice.
    t.active = false;
    if (t.onComplete) Engine::Barrier::Run(nullptr, "tween callback", [&] { t.onComplete(); });
}

void Manager::Step(std::int64_t deltaTicks) {
    // Fixed up front: a tween added by a callback during this pass first moves in the next one.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A copied pointer, since an Add from a callback may reallocate the vector.
        const std::shared_ptr<TweenBase> t = tweens_[i];
        if (!t->active || t->inSequence) continue;
        if (t->TargetGone()) {
            t->active = false;
            continue;
        }
        t->elapsedTicks += deltaTicks;
        Engine::Barrier::Run(nullptr, "tween", [&] { t->Goto(t->elapsedTicks); });
        if (t->active && t->IsFinishedAt(t->elapsedTicks)) Finish(*t);
    }
    // A sequenced tween goes once this list holds its last reference.
    std::erase_if(tweens_, [](const auto& t) { return !t->active || (t->inSequence && t.use_count() == 1); });
}

void Manager::Kill(TweenBase& t, bool complete) {
    if (!t.active) return;
    if (complete && !t.TargetGone()) {
        // Negative loops have no end to jump to, but the completion callback still runs.
        if (t.loops >= 0) Engine::Barrier::Run(nullptr, "tween", [&] { t.Goto(t.SpanTicks()); });
        Finish(t);
    } else {
        t.active = false;
    }
}

int Manager::KillTarget(const void* target, bool complete) {
    int n = 0;
    const auto snapshot = tweens_;
    for (const auto& t : snapshot)
        if (t->active && t->TargetKey() == target) {
            Kill(*t, complete);
            ++n;
        }
    return n;
}

void Manager::KillAll(bool complete) {
    const auto snapshot = tweens_;
    for (const auto& t : snapshot) Kill(*t, complete);
}

int Manager::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->active; }));
}

bool Manager::IsTweening(const void* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& t) { return t->active && t->TargetKey() == target; });
}

}  // namespace Tween
