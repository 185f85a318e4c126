#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/math/Xoshiro256.h"

namespace Generator {

// A seeded generator with the same sequence on every compiler and library (the engine's xoshiro256**);
// the standard distributions are not portable, so the bounded draws are our own.
class Random {
public:
    explicit Random(std::uint64_t seed);

    std::uint64_t Next();
    // Uniform in [0, bound); bound must be above 0.
    std::uint64_t Below(std::uint64_t bound);
    // Uniform in [low, high].
    int Between(int low, int high);
    // True with the given probability (0 to 1).
    bool Chance(double probability);
    double Unit();

    template <typename T>
    void Shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            std::size_t j = static_cast<std::size_t>(Below(i));
            std::swap(items[i - 1], items[j]);
        }
    }

    // A seed for a sub-task, so that one task's draws do not shift another's.
    static std::uint64_t Mix(std::uint64_t seed, std::uint64_t salt);

private:
    Engine::Xoshiro256 bits_;
};

}  // namespace Generator
