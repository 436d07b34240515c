// The game's generator: reproducible under a seed, and its helpers' ranges.
#include "engine/random.hpp"

#include <gtest/gtest.h>

#include <set>

// Checks that the generator repeats itself under a seed and that its helpers keep to their ranges
// and odds, by drawing many numbers and looking at the results.
TEST(Rng, SameSeedSameSequenceOtherSeedOtherSequence) {
  eng::Rng a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const auto x = a.next();
    EXPECT_EQ(x, b.next());
    differs = differs || x != c.next();
  }
  EXPECT_TRUE(differs);
  a.reseed(42);
  b.reseed(42);
  EXPECT_EQ(a.irandom(1000), b.irandom(1000));
}

TEST(Rng, HelpersStayInTheirRangesAndReachBothEnds) {
  eng::Rng r(5);
  std::set<long long> ints, ranged, chosen;
  // With at most ten possible values, 5000 draws make a missing one practically impossible.
  for (int i = 0; i < 5000; ++i) {
    ints.insert(r.irandom(9));
    ranged.insert(r.irandom_range(-3, 3));
    chosen.insert(r.choose({0, 2, 4, 6}));
    const double x = r.random_range(0.1, 1.0);
    ASSERT_GE(x, 0.1);
    // The upper end is excluded for reals, unlike for the integer helpers.
    ASSERT_LT(x, 1.0);
  }
  EXPECT_EQ(ints, (std::set<long long>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(ranged, (std::set<long long>{-3, -2, -1, 0, 1, 2, 3}));
  EXPECT_EQ(chosen, (std::set<long long>{0, 2, 4, 6}));
  // A range of one value must still work.
  EXPECT_EQ(r.irandom(0), 0);
  EXPECT_EQ(r.irandom_range(4, 4), 4);
}

TEST(Rng, AValueListedTwiceIsTwiceAsLikely) {
  eng::Rng r(11);
  int twice = 0;
  const int n = 30000;
  for (int i = 0; i < n; ++i) twice += r.choose({1, 2, 2}) == 2;
  // Chance alone strays by about 0.003 over 30000 draws, so 0.02 is ample.
  EXPECT_NEAR(twice / double(n), 2.0 / 3.0, 0.02);
}
