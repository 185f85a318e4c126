/*
 * Pins down the seeded number generator by comparing its draws with fixed numbers and with a
 * second generator of the same seed. Two generators stay in step only while they are asked for the
 * same draws in the same order, and most tests rest on that. The rest check the bounds of ranged
 * draws and what invalid ranges return.
 */
#include "platform/math/SubtractiveRandom.h"

#include <climits>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Engine::SubtractiveRandom;

// Takes the generator by value, so the draws advance a copy and the caller's own generator keeps
// its place.
std::vector<std::int32_t> Next(SubtractiveRandom r, int n) {
    std::vector<std::int32_t> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(r.Next());
    }
    return out;
}

TEST(SubtractiveRandom, GivesTheReferenceSequence) {
    EXPECT_EQ(Next(SubtractiveRandom(0), 5),
              (std::vector<std::int32_t>{1559595546, 1755192844, 1649316166, 1198642031, 442452829}));
    EXPECT_EQ(Next(SubtractiveRandom(1), 1), (std::vector<std::int32_t>{534011718}));
    SubtractiveRandom r(0);
    EXPECT_DOUBLE_EQ(r.NextDouble(), 1559595546.0 / 2147483647.0);
}

TEST(SubtractiveRandom, SameSeedSameDrawsOnEveryKind) {
    SubtractiveRandom a(222);
    SubtractiveRandom b(222);
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(a.Next(26), b.Next(26));
        ASSERT_EQ(a.Next(-5, 5), b.Next(-5, 5));
        ASSERT_EQ(a.NextDouble(), b.NextDouble());
    }
}

TEST(SubtractiveRandom, SeedSignDoesNotMatter) {
    EXPECT_EQ(Next(SubtractiveRandom(-5), 20), Next(SubtractiveRandom(5), 20));
    // INT_MIN has no positive counterpart in an int, so its sign cannot simply be dropped; it has
    // to give the sequence of INT_MAX.
    EXPECT_EQ(Next(SubtractiveRandom(INT_MIN), 20), Next(SubtractiveRandom(INT_MAX), 20));
    EXPECT_NE(Next(SubtractiveRandom(5), 20), Next(SubtractiveRandom(6), 20));
}

TEST(SubtractiveRandom, RangesAreHalfOpen) {
    SubtractiveRandom r(12345);
    for (int i = 0; i < 5000; ++i) {
        const auto v = r.Next(29);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 29);
        const auto w = r.Next(-3, 4);
        ASSERT_GE(w, -3);
        ASSERT_LT(w, 4);
        const auto x = r.Next(INT_MIN, INT_MAX);  // wider than int: drawn with two samples
        ASSERT_LT(x, INT_MAX);
        const double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
    EXPECT_EQ(r.Next(0), 0);
    EXPECT_EQ(r.Next(5, 5), 5);
}

TEST(SubtractiveRandom, ScaledDrawsFollowTheSamples) {
    SubtractiveRandom raw(7);
    SubtractiveRandom scaled(7);
    for (int i = 0; i < 100; ++i) {
        // The comparison is exact, so the sample is scaled by multiplying with the reciprocal, as
        // a division could round differently. A sample of 0.25 gives 2.5, cut to 2, plus 10 makes
        // 12.
        const double sample = raw.Next() * (1.0 / 2147483647.0);
        ASSERT_EQ(scaled.Next(10, 20), static_cast<std::int32_t>(sample * 10) + 10);
    }
}

TEST(SubtractiveRandom, BadArgumentsDrawNothing) {
    SubtractiveRandom r(3);
    SubtractiveRandom untouched(3);
    EXPECT_EQ(r.Next(-1), 0);
    EXPECT_EQ(r.Next(5, 2), 5);
    // The two agree only if neither bad call above used up a sample.
    EXPECT_EQ(r.Next(), untouched.Next());
}

}  // namespace
