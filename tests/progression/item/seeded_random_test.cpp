/*
 * Compares the seeded generator with fixed numbers for ordinary, large and extreme seeds.
 */
#include "progression/item/seeded_random.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Saved items depend on these numbers. The large seeds wrap during seeding.
TEST(SeededRandom, GivesTheNumbersThatSavedItemsWereMadeWith) {
  const struct {
    int Seed, First, Hundredth, ThenWide;
  } cases[] = {
      {0, 1559595546, 147143111, -1249245520},          {777, 1397394227, 2058049578, 1434102497},
      {1999999999, 1250015411, 1193619068, -307598298}, {2147483646, 437695727, 31367389, -245146604},
      {INT_MIN, 1559595546, 147143111, -1249245520},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.Seed);
    Common::Item::SeededRandom draws(each.Seed);
    EXPECT_EQ(draws.Range(0, INT_MAX), each.First);
    // A range of one value still uses up a draw, so these 98 and the first make 99.
    for (int i = 0; i < 98; ++i) ASSERT_EQ(draws.Range(5, 5), 5);
    EXPECT_EQ(draws.Range(0, INT_MAX), each.Hundredth);
    EXPECT_EQ(draws.Range(-2'000'000'000, 2'000'000'000), each.ThenWide);
  }
}

}
