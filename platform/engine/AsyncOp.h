#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/World.h"

namespace Engine {

// The result of an asynchronous platform call (remote configuration, review flow, notifications...).
// The producer completes it from any thread; continuations always run on the main thread, in the
// frame after completion, through the world's queue.
template <typename T>
class AsyncOp {
public:
    using Continuation = std::function<void(const AsyncOp&)>;

    AsyncOp() : state_(std::make_shared<State>()) {
        if (World* w = World::Current()) state_->world = w;
    }

    static AsyncOp FromResult(T value) {
        AsyncOp op;
        op.SetResult(std::move(value));
        return op;
    }
    static AsyncOp FromException(std::string what) {
        AsyncOp op;
        op.SetException(std::move(what));
        return op;
    }

    bool IsDone() const {
        std::lock_guard lock(state_->mutex);
        return state_->done;
    }
    bool IsFaulted() const {
        std::lock_guard lock(state_->mutex);
        return state_->faulted;
    }
    bool IsCompletedSuccessfully() const {
        std::lock_guard lock(state_->mutex);
        return state_->done && !state_->faulted;
    }
    std::string ExceptionText() const {
        std::lock_guard lock(state_->mutex);
        return state_->exceptionText;
    }
    // The result; a default value while not done or when faulted.
    T Result() const {
        std::lock_guard lock(state_->mutex);
        return state_->result.value_or(T{});
    }

    void SetResult(T value) {
        Complete([&](State& s) { s.result = std::move(value); });
    }
    void SetException(std::string what) {
        Complete([&](State& s) {
            s.faulted = true;
            s.exceptionText = std::move(what);
        });
    }

    // Runs on the main thread once done (in the next frame when already done).
    void ContinueOnMain(Continuation fn) const {
        bool runNow = false;
        {
            std::lock_guard lock(state_->mutex);
            if (state_->done) {
                runNow = true;
            } else {
                state_->continuations.push_back(std::move(fn));
            }
        }
        if (runNow) Post(std::move(fn));
    }

private:
    struct State {
        std::mutex mutex;
        bool done = false;
        bool faulted = false;
        std::string exceptionText;
        std::optional<T> result;
        std::vector<Continuation> continuations;
        World* world = nullptr;
    };

    template <typename F>
    void Complete(F&& fill) {
        std::vector<Continuation> run;
        {
            std::lock_guard lock(state_->mutex);
            if (state_->done) return;
            fill(*state_);
            state_->done = true;
            run.swap(state_->continuations);
        }
        for (auto& fn : run) Post(std::move(fn));
    }

    void Post(Continuation fn) const {
        World* w = state_->world ? state_->world : World::Current();
        if (!w) return;
        AsyncOp self = *this;
        w->Post([self, fn = std::move(fn)] { fn(self); });
    }

    std::shared_ptr<State> state_;
};

}  // namespace Engine
