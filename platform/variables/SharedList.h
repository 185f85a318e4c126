#pragma once

#include <cstddef>
#include <vector>

namespace Variables {

// A shared list of content assets. It does not own them: the assets live for the whole run.
template <typename T>
class SharedList {
public:
    void Clear() { items_.clear(); }
    void Add(T* item) { items_.push_back(item); }
    std::size_t Count() const { return items_.size(); }
    T* At(std::size_t i) const { return i < items_.size() ? items_[i] : nullptr; }
    const std::vector<T*>& Items() const { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<T*> items_;
};

}  // namespace Variables
