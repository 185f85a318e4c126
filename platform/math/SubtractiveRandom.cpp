/*
 * Produces numbers from a ring of 55 values, replacing one entry per draw with the difference of
 * two. The constructor fills and stirs the ring, InternalSample advances it, and the other draws
 * scale its result. The order and number of InternalSample calls are part of the sequence, so
 * changing either alters what later draws return.
 */
#include "platform/math/SubtractiveRandom.h"

#include <limits>

namespace Engine {
namespace {

constexpr std::int32_t MBIG = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MSEED = 161803398;

// The reference arithmetic wraps on overflow; unsigned arithmetic gives the same bits without undefined
// behaviour.
constexpr std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    // The lowest int has no positive counterpart, so it is mapped to MBIG. A seed and its negative
    // give the same sequence.
    const std::int32_t subtraction =
        seed == std::numeric_limits<std::int32_t>::min() ? MBIG : (seed < 0 ? -seed : seed);
    std::int32_t mj = MSEED - subtraction;
    seedArray_[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the steps 21, 42, 8 and so on reach slots 1 to 54 once
        // each. Slot 0 stays unused.
        const int ii = (21 * i) % 55;
        seedArray_[ii] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) {
            mk += MBIG;
        }
        mj = seedArray_[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            // The partner lies 31 slots ahead, wrapping within 1 to 55: slot 1 uses 32, slot 25
            // uses 1.
            seedArray_[i] = WrapSub(seedArray_[i], seedArray_[1 + (i + 30) % 55]);
            if (seedArray_[i] < 0) {
                seedArray_[i] += MBIG;
            }
        }
    }
    inext_ = 0;
    inextp_ = 21;
}

std::int32_t SubtractiveRandom::InternalSample() {
    if (++inext_ >= 56) {
        inext_ = 1;
    }
    if (++inextp_ >= 56) {
        inextp_ = 1;
    }
    std::int32_t value = WrapSub(seedArray_[inext_], seedArray_[inextp_]);
    // MBIG itself is excluded, or Sample could return 1.
    if (value == MBIG) {
        --value;
    }
    if (value < 0) {
        value += MBIG;
    }
    seedArray_[inext_] = value;
    return value;
}

double SubtractiveRandom::Sample() { return InternalSample() * (1.0 / MBIG); }

double SubtractiveRandom::SampleForLargeRange() {
    std::int32_t result = InternalSample();
    // One draw has too few distinct values for a range wider than MBIG, so a second supplies the
    // sign. The shift below gives 0 to 2 * MBIG - 2, and dividing by 2 * MBIG - 1 keeps the result
    // under 1.
    const bool negative = InternalSample() % 2 == 0;
    if (negative) {
        result = -result;
    }
    double d = result;
    d += MBIG - 1;
    d /= 2.0 * static_cast<std::uint32_t>(MBIG) - 1;
    return d;
}

std::int32_t SubtractiveRandom::Next() { return InternalSample(); }

std::int32_t SubtractiveRandom::Next(std::int32_t maxValue) {
    if (maxValue < 0) {
        return 0;
    }
    return static_cast<std::int32_t>(Sample() * maxValue);
}

std::int32_t SubtractiveRandom::Next(std::int32_t minValue, std::int32_t maxValue) {
    if (minValue > maxValue) {
        return minValue;
    }
    const std::int64_t range = static_cast<std::int64_t>(maxValue) - minValue;
    // Equal bounds also come this way and use up a draw. A range such as -2000000000 to 2000000000
    // does not fit and takes the wide path, where the sum is made in 64 bits before narrowing.
    if (range <= MBIG) {
        return static_cast<std::int32_t>(Sample() * static_cast<double>(range)) + minValue;
    }
    const auto wide = static_cast<std::int64_t>(SampleForLargeRange() * static_cast<double>(range)) + minValue;
    return static_cast<std::int32_t>(wide);
}

double SubtractiveRandom::NextDouble() { return Sample(); }

}  // namespace Engine
