#pragma once

#include <cstdint>
#include <memory>

#include "platform/math/Xoshiro256.h"

namespace Engine {

// A seedable source of uniform draws with the same sequence for a seed on every machine and compiler
// (its own generator and mapping, not the standard library's distributions).
class Random {
public:
    explicit Random(std::uint64_t seed);
    virtual ~Random() = default;

    void Seed(std::uint64_t seed);
    // Uniform in [minInclusive, maxExclusive); `minInclusive` when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive);
    // Uniform in [0, 1).
    virtual double Value();

    // The engine's shared source, seeded from the system at start. Tests seed it or inject their own
    // (a subclass may script its draws). The reference stays valid until the next `SetShared`.
    static Random& Shared();
    // Shares ownership of `source`; none puts a fresh system-seeded source in place.
    static void SetShared(std::shared_ptr<Random> source);

protected:
    std::uint64_t NextBits();

private:
    Xoshiro256 bits_;
};

}  // namespace Engine
