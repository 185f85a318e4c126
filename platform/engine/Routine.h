#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

class World;

enum class WaitKind { None, Ticks, NextFrame, EndOfFrame, Until };

// The wait of one running routine chain (a routine and the routines it awaits); only the innermost
// routine of a chain waits.
struct RoutineState {
    World* world = nullptr;
    WaitKind kind = WaitKind::None;
    std::int64_t startTicks = 0;
    std::int64_t waitTicks = 0;
    std::uint64_t startFrame = 0;
    std::uint64_t endOfFrameFrame = 0;
    std::function<bool()> predicate;
    std::coroutine_handle<> leaf;
};

// A C++20 coroutine stepped by the engine once a frame. Write `Engine::Routine Foo() { co_await ...; }`
// and start it with Component::StartRoutine(Foo()).
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        std::exception_ptr exception;
        std::coroutine_handle<promise_type> parent;
        RoutineState* state = nullptr;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    Handle GetHandle() const { return handle_; }
    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }

    // Awaiting another routine runs it at once and resumes the caller when it has finished.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        bool await_suspend(Handle parent);
        void await_resume() const {
            if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
        }
    };
    ChildAwaiter operator co_await() const& noexcept { return ChildAwaiter{handle_}; }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Identifies one started routine; stopping a finished one is a no-op.
struct RoutineHandle {
    std::uint64_t id = 0;
    bool IsValid() const { return id != 0; }
};

namespace Wait {

struct WaitAwaiter {
    WaitKind kind;
    float seconds = 0.0f;
    std::function<bool()> predicate;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Seconds of game time, compared in whole ticks; zero resumes on the next frame.
inline WaitAwaiter Seconds(float s) { return {WaitKind::Ticks, s, {}}; }
inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0.0f, {}}; }
// Later in the same frame, after drawing.
inline WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0.0f, {}}; }
// Checked once a frame from the next frame on.
inline WaitAwaiter Until(std::function<bool()> predicate) { return {WaitKind::Until, 0.0f, std::move(predicate)}; }

// Until a tween, sequence or asynchronous operation has finished: anything with IsActive() (finished
// when false) or IsDone() (finished when true). The handle is copied.
template <typename T>
WaitAwaiter For(T handle) {
    if constexpr (requires(const T& t) { t.IsActive(); }) {
        return Until([h = std::move(handle)]() { return !h.IsActive(); });
    } else {
        return Until([h = std::move(handle)]() { return h.IsDone(); });
    }
}

}  // namespace Wait
}  // namespace Engine
