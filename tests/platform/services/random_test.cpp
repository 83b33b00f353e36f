/*
 * Exercises the seeded generator through its public calls alone: a seed must replay its sequence,
 * and both forms of Range must keep to their bounds. The generators are built from fixed seeds, so
 * a failing draw comes back on the next run. Two of the loops also collect what they saw, because
 * bounds alone would accept a generator stuck on one value.
 */
#include "platform/services/random.h"

#include <climits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace eng {
namespace {

// Interleaves the three kinds of draw, 150 values in all, so one vector comparison covers the
// whole state. The generator comes by reference and stays advanced afterwards.
std::vector<float> Draws(Random& random)
{
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(random.Value());
        out.push_back(static_cast<float>(random.Range(0, 12)));
        out.push_back(random.Range(-1.5f, 2.5f));
    }
    return out;
}

TEST(Random, TheSameSeedGivesTheSameSequence)
{
    Random a(42);
    Random b(42);
    Random other(43);
    const std::vector<float> first = Draws(a);
    EXPECT_EQ(first, Draws(b));
    EXPECT_NE(first, Draws(other));

    a.Seed(42);
    EXPECT_EQ(Draws(a), first) << "Seed restarts the sequence";
}

TEST(Random, IntRangeExcludesItsMaximumAndReachesEveryValue)
{
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));

    // INT_MAX minus INT_MIN does not fit in an int, so a width worked out in signed arithmetic
    // would overflow here.
    for (int i = 0; i < 1000; ++i) {
        const int wide = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
}

TEST(Random, AnEmptyIntRangeGivesItsMinimum)
{
    Random random(1);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 1), 5);
}

TEST(Random, FloatValuesStayWithinInclusiveBounds)
{
    Random random(99);
    float low = 1.0f;
    float high = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        low = std::min(low, v);
        high = std::max(high, v);

        const float r = random.Range(0.1f, 0.3f);
        ASSERT_GE(r, 0.1f);
        ASSERT_LE(r, 0.3f);
        // The bounds come in reversed order, and the result must still lie between them.
        const float swapped = random.Range(10.0f, -10.0f);
        ASSERT_GE(swapped, -10.0f);
        ASSERT_LE(swapped, 10.0f);
    }
    EXPECT_LT(low, 0.01f);
    EXPECT_GT(high, 0.99f);
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

} // namespace
} // namespace eng
