#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

namespace detail {
struct EventStateBase {
    virtual ~EventStateBase() = default;
    virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace detail

// Handle of one listener. Removing through a handle whose event is gone is a no-op.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventStateBase> state, std::uint64_t id) : state_(std::move(state)), id_(id) {}

    void Remove() {
        if (auto s = state_.lock()) s->Remove(id_);
        state_.reset();
        id_ = 0;
    }
    bool IsConnected() const { return id_ != 0 && !state_.expired(); }

private:
    std::weak_ptr<detail::EventStateBase> state_;
    std::uint64_t id_ = 0;
};

// A subscription that removes itself when it is destroyed or reassigned: keep it as a member of the
// listener, so a destroyed listener is never called. Copying a listener does not copy its subscriptions.
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    ScopedSubscription(Subscription s) : sub_(std::move(s)) {}  // NOLINT(google-explicit-constructor)
    ScopedSubscription(const ScopedSubscription&) {}
    ScopedSubscription& operator=(const ScopedSubscription&) { return *this; }
    ScopedSubscription(ScopedSubscription&& o) noexcept : sub_(std::exchange(o.sub_, {})) {}
    ScopedSubscription& operator=(ScopedSubscription&& o) noexcept {
        if (this != &o) {
            sub_.Remove();
            sub_ = std::exchange(o.sub_, {});
        }
        return *this;
    }
    ScopedSubscription& operator=(Subscription s) {
        sub_.Remove();
        sub_ = std::move(s);
        return *this;
    }
    ~ScopedSubscription() { sub_.Remove(); }

    void Remove() { sub_.Remove(); }
    bool IsConnected() const { return sub_.IsConnected(); }

private:
    Subscription sub_;
};

// Multicast, synchronous, in add order. A raise calls a snapshot of the listeners, so a listener may
// add, remove or raise again while it runs. A listener added after a raise began does not see it; one
// removed during a raise is skipped for the rest of it, since an earlier handler may have destroyed its
// owner. Copying an event gives one without listeners.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    // The handler may return a value; it is ignored.
    template <typename F>
    Subscription Add(F&& handler) {
        auto& st = State();
        const std::uint64_t id = ++st.nextId;
        Handler call = [h = std::forward<F>(handler)](Args... args) mutable {
            static_cast<void>(std::invoke(h, std::forward<Args>(args)...));
        };
        st.entries.push_back({id, std::make_shared<Listener>(Listener{std::move(call), false})});
        return Subscription(state_, id);
    }

    void Remove(Subscription& sub) { sub.Remove(); }

    bool HasListeners() const { return state_ && !state_->entries.empty(); }
    std::size_t ListenerCount() const { return state_ ? state_->entries.size() : 0; }
    void Clear() {
        if (state_) state_->Clear();
    }

    void Raise(Args... args) const {
        if (!state_ || state_->entries.empty()) return;
        const auto snapshot = state_->entries;
        for (const auto& e : snapshot)
            if (!e.listener->removed) e.listener->handler(args...);
    }
    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

private:
    // Shared with the snapshots of raises in progress, which read `removed`.
    struct Listener {
        Handler handler;
        bool removed;
    };
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Listener> listener;
    };
    struct StateT : detail::EventStateBase {
        std::vector<Entry> entries;
        std::uint64_t nextId = 0;
        void Remove(std::uint64_t id) override {
            std::erase_if(entries, [id](const Entry& e) {
                if (e.id != id) return false;
                e.listener->removed = true;
                return true;
            });
        }
        void Clear() {
            for (auto& e : entries) e.listener->removed = true;
            entries.clear();
        }
    };

    StateT& State() {
        if (!state_) state_ = std::make_shared<StateT>();
        return *state_;
    }

    std::shared_ptr<StateT> state_;
};

}  // namespace Engine
