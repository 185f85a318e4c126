/*
 * Checks the random source for repeatable sequences, correct bounds and an even spread, and that
 * the shared instance can be swapped for a scripted one.
 */
#include "platform/math/Random.h"

#include <climits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Engine::Random;

std::vector<int> Draw(Random& r, int n, int a, int b) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(r.Range(a, b));
    }
    return out;
}

TEST(Random, SameSeedSameSequence) {
    Random a(42);
    Random b(42);
    Random c(43);
    const auto first = Draw(a, 100, 0, 1000);
    EXPECT_EQ(first, Draw(b, 100, 0, 1000));
    EXPECT_NE(first, Draw(c, 100, 0, 1000));
    a.Seed(42);
    EXPECT_EQ(Draw(a, 100, 0, 1000), first);
}

TEST(Random, SequenceIsFixedAcrossBuilds) {
    Random r(1);
    // Pins the actual numbers, so a change to the generator or to how Range maps its output fails
    // here even if it is just as random.
    EXPECT_EQ(Draw(r, 5, 0, 1000), (std::vector<int>{557, 522, 900, 383, 371}));
}

TEST(Random, StaysInItsHalfOpenRange) {
    // The width of INT_MIN to INT_MAX does not fit in an int, so this pair catches overflow in the
    // range arithmetic. The last pair can give only INT_MAX - 1.
    const std::pair<int, int> ranges[] = {{0, 1}, {0, 7}, {-5, 5}, {9, 21}, {INT_MIN, INT_MAX}, {INT_MAX - 1, INT_MAX}};
    Random r(7);
    for (const auto& [a, b] : ranges) {
        for (int v : Draw(r, 2000, a, b)) {
            ASSERT_GE(v, a);
            ASSERT_LT(v, b);
        }
    }
    EXPECT_EQ(r.Range(5, 5), 5);
    // An empty or reversed range returns the lower argument.
    EXPECT_EQ(r.Range(5, 3), 5);
    for (int i = 0; i < 1000; ++i) {
        const double v = r.Value();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
    }
}

TEST(Random, DrawsEveryValueAboutEqually) {
    Random r(2024);
    int counts[6] = {};
    for (int v : Draw(r, 60000, 0, 6)) {
        ++counts[v];
    }
    for (int c : counts) {
        // 60000 / 6 = 10000 are expected per value, and the standard deviation is about 91, so 500
        // is a wide margin. The seed is fixed, so the outcome does not vary between runs.
        EXPECT_NEAR(c, 10000, 500);
    }
}

// Scripted draws, the way a test pins the choices of game code.
class Scripted : public Random {
public:
    Scripted() : Random(0) {}
    // Counts up from the lower bound and ignores the upper one, so enough draws would leave the
    // range.
    int Range(int minInclusive, int) override { return minInclusive + next_++; }

private:
    int next_ = 0;
};

TEST(Random, SharedSourceCanBeInjected) {
    Random::SetShared(std::make_shared<Scripted>());
    EXPECT_EQ(Random::Shared().Range(10, 20), 10);
    EXPECT_EQ(Random::Shared().Range(10, 20), 11);
    Random::SetShared(std::make_shared<Random>(5));
    Random same(5);
    EXPECT_EQ(Draw(Random::Shared(), 10, 0, 100), Draw(same, 10, 0, 100));
    // The shared source outlives the test, so it is reset here; Shared() must still return a
    // usable source after null.
    Random::SetShared(nullptr);
    EXPECT_EQ(dynamic_cast<Scripted*>(&Random::Shared()), nullptr);
}

}  // namespace
