// Reals: the equality tolerance and numbers as the screen shows them.
#include <gtest/gtest.h>

#include "engine/reals.hpp"

TEST(Reals, SumsOfTheGamesStepsMeetTheirTargets) {
  double fade = 1;
  for (int i = 0; i < 400; ++i) fade -= 0.0025;
  EXPECT_TRUE(eng::real_eq(fade, 0));
  double grow = 0.1;
  for (int i = 0; i < 9; ++i) grow += 0.1;
  EXPECT_TRUE(eng::real_eq(grow, 1));
  EXPECT_FALSE(eng::real_eq(1, 1.0025));
  EXPECT_TRUE(eng::real_le(1.0 + 1e-12, 1));
}

TEST(Reals, NumbersAsText) {
  const std::vector<std::pair<double, std::string>> table{
      {24, "24"}, {21.5, "21.50"}, {0, "0"}, {-0.0, "0"}, {0.1 + 0.2, "0.30"},
      {-3, "-3"}, {1e15, "1000000000000000"}, {2.999999999999, "3"}, {12.345, "12.35"},
      {-7.25, "-7.25"}, {-4e18, "-4000000000000000000"}, {1e19, "10000000000000000000"}};
  for (const auto& [v, text] : table) EXPECT_EQ(eng::number_text(v), text) << v;
}

TEST(Reals, ExactTextReadsBackExactly) {
  for (double v : {21.5, 0.1 + 0.2, 1e15, 3.14159265358979, 1e-7, 1e60, -0.0025}) {
    EXPECT_EQ(std::stod(eng::exact_text(v)), v);
  }
}
