/*
 * Lays tweens, callbacks and gaps on one tick timeline, then drives them from a single position.
 * The placing calls grow length_ and mirror it into duration; Apply turns the eased fraction into
 * a position and visits the items in the order they were placed, not by start time. Each item's
 * done flag keeps its callback from repeating until LoopStarted clears it.
 */
#include "platform/tween/SequenceTween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Barrier.h"
#include "platform/engine/World.h"

namespace Tween {

void SequenceTween::Place(Item item) {
    if (item.tween) {
        item.tween->inSequence = true;
        const std::int64_t span = item.tween->SpanTicks();
        // A span of int64 max is taken as is, because adding a start to it would overflow.
        length_ = span == std::numeric_limits<std::int64_t>::max() ? span : std::max(length_, item.start + span);
    } else {
        length_ = std::max(length_, item.start);
    }
    items_.push_back(std::move(item));
    duration = Length();
}

void SequenceTween::Append(std::shared_ptr<TweenBase> t) {
    // Remembered for Join: after appending 2 s and 3 s tweens, a joined one starts at 2 s.
    lastStart_ = length_;
    Place({std::move(t), {}, lastStart_});
}

void SequenceTween::Join(std::shared_ptr<TweenBase> t) { Place({std::move(t), {}, lastStart_}); }

void SequenceTween::Insert(float at, std::shared_ptr<TweenBase> t) { Place({std::move(t), {}, Engine::SecondsToTicks(at)}); }

void SequenceTween::AppendInterval(float seconds) {
    length_ += Engine::SecondsToTicks(seconds);
    duration = Length();
}

void SequenceTween::PrependInterval(float seconds) {
    const std::int64_t d = Engine::SecondsToTicks(seconds);
    for (auto& i : items_) i.start += d;
    lastStart_ += d;
    length_ += d;
    duration = Length();
}

void SequenceTween::AppendCallback(std::function<void()> cb) { Place({nullptr, std::move(cb), length_}); }

void SequenceTween::InsertCallback(float at, std::function<void()> cb) {
    Place({nullptr, std::move(cb), Engine::SecondsToTicks(at)});
}

void SequenceTween::LoopStarted() {
    for (auto& i : items_) i.done = false;
}

void SequenceTween::Apply(float eased, float) {
    // With a length of 4 s, an eased 0.25 gives 1 s; an item starting at 3 s is then at -2 s and
    // is skipped.
    const auto pos = static_cast<std::int64_t>(std::llround(static_cast<double>(eased) * static_cast<double>(length_)));
    for (auto& i : items_) {
        const std::int64_t local = pos - i.start;
        if (local < 0) continue;
        if (!i.tween) {
            if (!i.done) {
                i.done = true;
                if (i.callback) Engine::Barrier::Run(nullptr, "sequence callback", [&] { i.callback(); });
            }
            continue;
        }
        TweenBase& t = *i.tween;
        if (!t.active || t.TargetGone()) continue;
        // Capped, so a position beyond the child's end still brings it exactly to its end.
        t.Goto(std::min(local, t.SpanTicks()));
        if (!i.done && t.IsFinishedAt(local)) {
            i.done = true;
            if (t.onComplete) Engine::Barrier::Run(nullptr, "tween callback", [&] { t.onComplete(); });
        }
    }
}

}  // namespace Tween
