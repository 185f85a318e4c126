#pragma once

#include <array>
#include <cstdint>

namespace Engine {

// Knuth's subtractive generator, seeded by an int, giving exactly the sequence of the usual reference
// implementation of managed runtimes: the same seed draws the same values on every machine.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(std::int32_t seed);

    // In [0, 2^31 - 1).
    std::int32_t Next();
    // In [0, maxValue); 0 without a draw when maxValue < 0.
    std::int32_t Next(std::int32_t maxValue);
    // In [minValue, maxValue); minValue without a draw when minValue > maxValue.
    std::int32_t Next(std::int32_t minValue, std::int32_t maxValue);
    // In [0, 1).
    double NextDouble();

private:
    std::int32_t InternalSample();
    double Sample();
    double SampleForLargeRange();

    std::array<std::int32_t, 56> seedArray_{};
    int inext_ = 0;
    int inextp_ = 21;
};

}  // namespace Engine
