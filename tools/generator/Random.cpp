/*
 * Draws bounded integers and fractions from one 64-bit stream, so each draw moves the state that
 * the next one starts from.
 */
#include "tools/generator/Random.h"

namespace Generator {

Random::Random(std::uint64_t seed) : bits_(seed) {}

std::uint64_t Random::Next() { return bits_.Next(); }

std::uint64_t Random::Below(std::uint64_t bound) {
    // Rejection keeps the draw uniform.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t x = Next();
    while (x >= limit) {
        x = Next();
    }
    return x % bound;
}

int Random::Between(int low, int high) {
    // The + 1 makes high reachable: Between(3, 5) adds 0, 1 or 2 to 3.
    return low + static_cast<int>(Below(static_cast<std::uint64_t>(high - low) + 1));
}

// The shift keeps 53 bits, as many as a double holds exactly, so the result stays below 1.
double Random::Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

bool Random::Chance(double probability) { return Unit() < probability; }

std::uint64_t Random::Mix(std::uint64_t seed, std::uint64_t salt) {
    std::uint64_t x = seed ^ (salt * 0xD1B54A32D192ED03ull);
    Engine::Xoshiro256::SplitMix(x);
    return Engine::Xoshiro256::SplitMix(x);
}

}  // namespace Generator
