/*
 * Checks the ranges and the repeatability of Random by drawing many values from fixed seeds. Both
 * bounds are inclusive, nativeRand() takes them in either order, and the seed decides the
 * sequence.
 */
#include "platform/random/Random.h"

#include <gtest/gtest.h>

#include <map>

using platform::Random;

TEST(Random, DrawsEveryValueOfTheRangeWhateverTheArgumentOrder)
{
    struct Case {
        std::int64_t a, b, low, high;
    };
    const Case cases[] = {{1, 6, 1, 6}, {6, 1, 1, 6}, {51, 3, 3, 51}, {-450, -100, -450, -100},
                          {-2, 2, -2, 2}, {4, 4, 4, 4}};
    Random random(42);
    for (const auto& c : cases) {
        std::map<std::int64_t, int> seen;
        // Sixty draws per value make it extremely unlikely that one is missed: 51 and 3 span 49
        // values, so 2940 draws.
        const int draws = int(c.high - c.low + 1) * 60;
        for (int i = 0; i < draws; ++i) {
            const auto value = random.nativeRand(c.a, c.b);
            ASSERT_GE(value, c.low) << c.a << "," << c.b;
            ASSERT_LE(value, c.high) << c.a << "," << c.b;
            ++seen[value];
        }
        EXPECT_EQ(seen.size(), size_t(c.high - c.low + 1)) << "both ends included for " << c.a << "," << c.b;
    }
}

TEST(Random, CustomRangesIncludeBothEnds)
{
    Random random(3);
    std::map<std::int64_t, int> byMax, byMinMax;
    for (int i = 0; i < 2000; ++i) {
        ++byMax[random.getCustomRandByMax(40)];
        ++byMinMax[random.getCustomRandByMinMax(1, 2)];
    }
    EXPECT_EQ(byMax.begin()->first, 0);
    EXPECT_EQ(byMax.rbegin()->first, 40);
    EXPECT_EQ(byMax.size(), 41u);
    EXPECT_EQ(byMinMax.size(), 2u);
    EXPECT_EQ(byMinMax.begin()->first, 1);
}

TEST(Random, ReplaysTheSameDrawsFromTheSameSeed)
{
    Random first(9), second(1);
    // Seeding again must replace the old state completely. The swapped bounds below show that
    // their order does not affect the draw.
    second.seed(9);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(first.nativeRand(1, 1000000), second.nativeRand(1000000, 1));
}
