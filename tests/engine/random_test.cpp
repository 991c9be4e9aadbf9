/*
 * Checks the bounds of integer draws and that cosmetic draws leave the seeded sequence alone.
 */
#include "engine/core/random.h"

#include <gmock/gmock.h>

TEST(Random, IntegerRangeCoversAllButItsTop) {
    RandomStream stream(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(stream.Range(-1, 3));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
    // An empty range gives its lower bound.
    EXPECT_EQ(stream.Range(4, 4), 4);
}

TEST(Random, CosmeticDrawsDoNotDisturbTheRules) {
    Random::Seed(3);
    const float undisturbed = Random::Value();
    Random::Seed(3);
    Random::Cosmetic().Next();
    EXPECT_EQ(Random::Value(), undisturbed);
}
