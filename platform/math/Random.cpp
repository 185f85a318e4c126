/*
 * Maps raw 64-bit generator output to integers and doubles, and keeps the process-wide source in a
 * function-local slot that is seeded on first use unless replaced.
 */
#include "platform/math/Random.h"

#include <random>

namespace Engine {
namespace {

std::uint64_t SystemSeed() {
    std::random_device device;
    // Each device call yields 32 bits, so two are joined to fill the seed.
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

std::shared_ptr<Random>& Slot() {
    static std::shared_ptr<Random> shared = std::make_shared<Random>(SystemSeed());
    return shared;
}

}  // namespace

Random::Random(std::uint64_t seed) { Seed(seed); }

void Random::Seed(std::uint64_t seed) { bits_.Seed(seed); }

std::uint64_t Random::NextBits() { return bits_.Next(); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widened before subtracting, as the span of two ints can exceed an int. With -3 and 3 the
    // span is 6, and bits of 20 give 20 % 6 - 3 = -1.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - static_cast<std::int64_t>(minInclusive));
    // Rejects the top partial block of 2^64 so every value is equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t bits = NextBits();
    while (bits >= limit) {
        bits = NextBits();
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(bits % span));
}

// Keeps the top 53 bits, as many as a double holds exactly, so the largest result is 1 - 2^-53.
double Random::Value() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }

Random& Random::Shared() { return *Slot(); }

void Random::SetShared(std::shared_ptr<Random> source) {
    Slot() = source ? std::move(source) : std::make_shared<Random>(SystemSeed());
}

}  // namespace Engine
