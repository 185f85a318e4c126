#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/Trackable.h"
#include "platform/tween/Manager.h"
#include "platform/tween/SequenceTween.h"
#include "platform/tween/ValueTween.h"

namespace Tween {

// A caller's handle on a tween or sequence; cheap to copy. Setters return the handle for chaining.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::shared_ptr<TweenBase> t) : t_(std::move(t)) {}

    bool IsActive() const { return t_ && t_->active; }
    bool Valid() const { return static_cast<bool>(t_); }
    Handle& SetDelay(float seconds) { t_->delay = seconds; return *this; }
    Handle& SetEase(Ease ease) { t_->ease = ease; return *this; }
    Handle& SetLoops(int loops, LoopType type = LoopType::Restart) {
        t_->loops = loops;
        t_->loopType = type;
        return *this;
    }
    Handle& OnComplete(std::function<void()> cb) { t_->onComplete = std::move(cb); return *this; }
    Handle& SetTarget(const Engine::Trackable* target) { t_->SetTarget(target); return *this; }
    // Kills it; with `complete`, jumps to the end first and runs the completion callback.
    void Kill(bool complete = false) {
        if (t_) Manager::Current().Kill(*t_, complete);
    }
    void Complete() { Kill(true); }
    const std::shared_ptr<TweenBase>& Ptr() const { return t_; }

protected:
    std::shared_ptr<TweenBase> t_;
};

template <typename T>
class TweenOf : public Handle {
public:
    using Handle::Handle;
    // Runs from `value` to the property's current value, which is read now.
    TweenOf& From(T value) {
        static_cast<ValueTween<T>&>(*t_).MakeFrom(value);
        return *this;
    }
    TweenOf& SetDelay(float s) { Handle::SetDelay(s); return *this; }
    TweenOf& SetEase(Ease e) { Handle::SetEase(e); return *this; }
    TweenOf& SetLoops(int n, LoopType type = LoopType::Restart) { Handle::SetLoops(n, type); return *this; }
    TweenOf& OnComplete(std::function<void()> cb) { Handle::OnComplete(std::move(cb)); return *this; }
    TweenOf& SetTarget(const Engine::Trackable* target) { Handle::SetTarget(target); return *this; }
};

// A tween of any float, Vec2, Vec3 or Color property of the current world, playing from the next tween step.
template <typename T>
TweenOf<T> To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
              const Engine::Trackable* target = nullptr) {
    auto t = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end);
    t->duration = duration;
    t->SetTarget(target);
    Manager::Current().Add(t);
    return TweenOf<T>(t);
}

class Sequence : public Handle {
public:
    Sequence() : Handle(std::make_shared<SequenceTween>()) { Manager::Current().Add(t_); }

    Sequence& Append(const Handle& h) { Seq().Append(h.Ptr()); return *this; }
    Sequence& Join(const Handle& h) { Seq().Join(h.Ptr()); return *this; }
    Sequence& Insert(float at, const Handle& h) { Seq().Insert(at, h.Ptr()); return *this; }
    Sequence& AppendInterval(float s) { Seq().AppendInterval(s); return *this; }
    Sequence& PrependInterval(float s) { Seq().PrependInterval(s); return *this; }
    Sequence& AppendCallback(std::function<void()> cb) { Seq().AppendCallback(std::move(cb)); return *this; }
    Sequence& InsertCallback(float at, std::function<void()> cb) { Seq().InsertCallback(at, std::move(cb)); return *this; }
    Sequence& SetEase(Ease e) { Handle::SetEase(e); return *this; }
    Sequence& SetLoops(int n, LoopType type = LoopType::Restart) { Handle::SetLoops(n, type); return *this; }
    Sequence& OnComplete(std::function<void()> cb) { Handle::OnComplete(std::move(cb)); return *this; }
    Sequence& SetTarget(const Engine::Trackable* target) { Handle::SetTarget(target); return *this; }
    // Sequences play on their own; kept for callers that say so.
    Sequence& Play() { return *this; }
    float Length() const { return static_cast<const SequenceTween&>(*t_).Length(); }

private:
    SequenceTween& Seq() { return static_cast<SequenceTween&>(*t_); }
};

inline int Kill(const Engine::Trackable* target, bool complete = false) {
    return Manager::Current().KillTarget(target, complete);
}
inline void KillAll(bool complete = false) { Manager::Current().KillAll(complete); }

}  // namespace Tween
