/*
 * Pins down the sequence, ranges and seeding of RandomSource. Some tests compare a fixed seed with
 * exact results, some draw from two sources seeded alike, and others check many draws against
 * their bounds. A draw advances the source, so two sources agree only while they have been drawn
 * from in the same way.
 */
#include "platform/runtime/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <set>
#include <vector>

namespace {

using platform::RandomSource;

// Keeps the values in the order drawn, so equal lists mean equal sequences.
std::vector<int> draws(RandomSource& random, int count, int lo, int hi) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(random.Range(lo, hi));
    return out;
}

TEST(RandomSource, TheEngineIsTheStandardsFixedSequence) {
    // The standard pins the 10000th draw of a default-seeded mt19937_64: the same on every
    // library, so a seed printed on one machine replays on another.
    RandomSource random(5489u);
    // Skips 9999 draws so that the next one is the 10000th.
    for (int i = 0; i < 9999; ++i) random();
    EXPECT_EQ(random(), 9981545732273789042ull);
}

TEST(RandomSource, TheSameSeedRepeatsAndReseedingStartsOver) {
    RandomSource a(42), b(42), other(43);
    const std::vector<int> first = draws(a, 50, 0, 1000);
    EXPECT_EQ(first, draws(b, 50, 0, 1000));
    EXPECT_NE(first, draws(other, 50, 0, 1000));

    a.Reseed(42);
    EXPECT_EQ(a.Seed(), 42u);
    EXPECT_EQ(draws(a, 50, 0, 1000), first);
}

TEST(RandomSource, RangeArithmeticIsOurOwnAndStaysPut) {
    // Replays of recorded seeds depend on these exact results: changing the arithmetic
    // changes every run, so it is pinned here.
    RandomSource random(1);
    EXPECT_EQ(draws(random, 8, 0, 10), (std::vector<int>{8, 2, 0, 6, 4, 9, 8, 5}));
    // A fresh source, so the pinned float is the first draw for this seed and does not depend on
    // the ranges above.
    RandomSource floats(1);
    EXPECT_FLOAT_EQ(floats.Value(), 0.13387662f);
}

TEST(RandomSource, IntegerRangesStayInsideAndReachBothEnds) {
    RandomSource random(7);
    struct Case {
        int lo, hi;
    };
    // Covers a range across zero, one with a single value, and both limits of int.
    for (const Case c : {Case{0, 2}, Case{-3, 4}, Case{5, 6}, Case{INT_MIN, INT_MIN + 3}, Case{INT_MAX - 3, INT_MAX}}) {
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) {
            const int v = random.Range(c.lo, c.hi);
            ASSERT_GE(v, c.lo);
            ASSERT_LT(v, c.hi);
            seen.insert(v);
        }
        // The high end is excluded: -3..4 holds the 7 values from -3 to 3, and 400 draws must hit
        // them all.
        EXPECT_EQ(seen.size(), static_cast<size_t>(static_cast<long long>(c.hi) - c.lo)) << c.lo << ".." << c.hi;
    }
    // The widest range there is.
    for (int i = 0; i < 100; ++i) {
        // The width, 4294967295, does not fit in an int, so a plain int subtraction would
        // overflow.
        const int v = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(RandomSource, EmptyRangesGiveTheirLowEndAndDrawNothing) {
    // The second source shares the seed and is left alone, to show at the end whether the first
    // one drew anything.
    RandomSource random(9), untouched(9);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(random.Range(3.0f, -1.0f), 3.0f);
    EXPECT_EQ(random.Below(0), 0u);
    // Nothing was drawn, so the sequence goes on as if those calls never happened.
    EXPECT_EQ(random(), untouched());
}

TEST(RandomSource, FloatsStayInTheirRanges) {
    RandomSource random(11);
    // Each starts at the opposite end, so the draws pull them apart.
    float lowest = 1.0f, highest = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        const double d = random.ValueDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        const float r = random.Range(-0.01f, 0.01f);
        ASSERT_GE(r, -0.01f);
        // The high end is accepted here, unlike for Value above.
        ASSERT_LE(r, 0.01f);
    }
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
}

TEST(RandomSource, BelowIsUnbiasedOverASmallBound) {
    RandomSource random(13);
    std::array<int, 3> counts{};
    constexpr int Draws = 30000;
    for (int i = 0; i < Draws; ++i) ++counts[random.Below(3)];
    // Expects 10000 per value, give or take 1000.
    for (int c : counts) EXPECT_NEAR(c, Draws / 3, Draws / 30);
}

TEST(RandomSource, ServesStandardAlgorithms) {
    static_assert(std::uniform_random_bit_generator<RandomSource>);
    RandomSource a(3), b(3);
    std::vector<int> x{1, 2, 3, 4, 5, 6}, y = x;
    std::ranges::shuffle(x, a);
    std::ranges::shuffle(y, b);
    // Compared with each other and not with a fixed order, because the standard leaves open how
    // shuffle uses its generator.
    EXPECT_EQ(x, y);
}

TEST(RandomSource, ClockSeedsDifferBetweenCalls) {
    EXPECT_NE(RandomSource::SeedFromClock(), RandomSource::SeedFromClock());
}

}  // namespace
