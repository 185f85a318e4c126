#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// Parameterless callbacks of the application (pause, quit). Raising calls a snapshot in add order and
// skips entries removed meanwhile, so a callback may add or remove others. Main thread only.
class CallbackList {
public:
    using Id = std::uint64_t;

    Id Add(std::function<void()> callback) {
        const Id id = ++lastId_;
        entries_.push_back({id, std::move(callback)});
        return id;
    }

    void Remove(Id id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->first == id) {
                entries_.erase(it);
                return;
            }
        }
    }

    bool Contains(Id id) const {
        for (const auto& e : entries_)
            if (e.first == id) return true;
        return false;
    }

    std::size_t Count() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

    void Raise() {
        const auto snapshot = entries_;
        for (const auto& [id, callback] : snapshot)
            if (Contains(id) && callback) callback();
    }

private:
    std::vector<std::pair<Id, std::function<void()>>> entries_;
    Id lastId_ = 0;
};

}  // namespace Engine
