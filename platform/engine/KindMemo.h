#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace Engine {

// Whether the objects of one most-derived class are of some kind, remembered by the class's type_info:
// what a dynamic_cast answered for one object of a class holds for every object of it, so each class
// pays for one cast. An open-addressed table of type_info addresses; main thread only.
class KindMemo {
public:
    // 1: of the kind, 0: not, -1: not known yet.
    int Find(const std::type_info& type) const {
        if (slots_.empty()) return -1;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = Hash(type) & mask;; i = (i + 1) & mask) {
            const Slot& s = slots_[i];
            if (s.type == &type) return s.is ? 1 : 0;
            if (!s.type) return -1;
        }
    }
    void Remember(const std::type_info& type, bool is);

private:
    struct Slot {
        const std::type_info* type = nullptr;
        bool is = false;
    };
    static std::size_t Hash(const std::type_info& type) {
        return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(&type) >> 4);
    }

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

}  // namespace Engine
