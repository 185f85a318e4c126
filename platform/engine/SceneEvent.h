#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace Engine {

// A list of parameterless callbacks. Entries added by a scene builder are configured entries: they are
// kept by RemoveAllListeners and copied with the object; entries added at run time are not.
class SceneEvent {
public:
    using Callback = std::function<void()>;

    SceneEvent() = default;
    SceneEvent(const SceneEvent& o) : configured_(o.configured_) {}
    SceneEvent& operator=(const SceneEvent& o) {
        configured_ = o.configured_;
        runtime_.clear();
        return *this;
    }
    SceneEvent(SceneEvent&&) noexcept = default;
    SceneEvent& operator=(SceneEvent&&) noexcept = default;

    void AddConfigured(Callback cb) { configured_.push_back(std::move(cb)); }
    void AddListener(Callback cb) { runtime_.push_back(std::move(cb)); }
    void RemoveAllListeners() { runtime_.clear(); }
    std::size_t Count() const { return configured_.size() + runtime_.size(); }

    // Configured entries first, then run-time ones, each in the order added; a snapshot is called.
    void Invoke() const {
        if (configured_.empty() && runtime_.empty()) return;
        std::vector<Callback> all = configured_;
        all.insert(all.end(), runtime_.begin(), runtime_.end());
        for (auto& cb : all)
            if (cb) cb();
    }

private:
    std::vector<Callback> configured_;
    std::vector<Callback> runtime_;
};

}  // namespace Engine
