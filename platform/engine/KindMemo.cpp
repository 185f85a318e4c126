#include "platform/engine/KindMemo.h"

namespace Engine {

void KindMemo::Remember(const std::type_info& type, bool is) {
    if (Find(type) >= 0) return;
    // Kept at most half full, so every probe ends at an empty slot soon.
    if ((used_ + 1) * 2 > slots_.size()) {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
        used_ = 0;
        for (const Slot& s : old)
            if (s.type) Remember(*s.type, s.is);
    }
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = Hash(type) & mask;
    while (slots_[i].type) i = (i + 1) & mask;
    slots_[i] = {&type, is};
    ++used_;
}

}  // namespace Engine
