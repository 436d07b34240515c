// Reals: the equality tolerance and numbers as the screen shows them.
#include "engine/reals.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

// Checks how reals are compared, shown and stored. Comparison allows a small tolerance, display
// text rounds to what a player reads, and exact text must give back the same double. The portable
// writer and reader are then held against the ordinary ones, over chosen edge cases and a few
// thousand generated values, both for what they accept and for what they refuse.
TEST(Reals, SumsOfTheGamesStepsMeetTheirTargets) {
  double fade = 1;
  // 400 steps of 0.0025 make 1 on paper, but 0.0025 has no exact binary form, so the sum need not
  // land on 0.
  for (int i = 0; i < 400; ++i) fade -= 0.0025;
  EXPECT_TRUE(eng::real_eq(fade, 0));
  double grow = 0.1;
  for (int i = 0; i < 9; ++i) grow += 0.1;
  EXPECT_TRUE(eng::real_eq(grow, 1));
  // A single step away must still count as different, which limits how wide the tolerance may be.
  EXPECT_FALSE(eng::real_eq(1, 1.0025));
  EXPECT_TRUE(eng::real_le(1.0 + 1e-12, 1));
}

TEST(Reals, NumbersAsText) {
  // Whole numbers, or those within the tolerance of one, show no decimals; others show two. Minus
  // zero loses its sign, and 1e19 is beyond a signed 64-bit integer yet must print in full.
  const std::vector<std::pair<double, std::string>> table{{24, "24"},
                                                          {21.5, "21.50"},
                                                          {0, "0"},
                                                          {-0.0, "0"},
                                                          {0.1 + 0.2, "0.30"},
                                                          {-3, "-3"},
                                                          {1e15, "1000000000000000"},
                                                          {2.999999999999, "3"},
                                                          {12.345, "12.35"},
                                                          {-7.25, "-7.25"},
                                                          {-4e18, "-4000000000000000000"},
                                                          {1e19, "10000000000000000000"}};
  for (const auto& [v, text] : table) EXPECT_EQ(eng::number_text(v), text) << v;
}

TEST(Reals, ExactTextReadsBackExactly) {
  for (double v : {21.5, 0.1 + 0.2, 1e15, 3.14159265358979, 1e-7, 1e60, -0.0025}) {
    // Plain equality, not real_eq: even the last bit has to survive.
    EXPECT_EQ(std::stod(eng::exact_text(v)), v);
  }
}

// The C library path (the web's) must write and read exactly what the standard library does,
// so that a save written in the browser reads the same on the desktop and back.
TEST(Reals, PortablePathMatchesTheStandardLibrary) {
  // Includes the smallest and largest positive doubles, and powers of ten around the points where
  // the notation may change.
  std::vector<double> values{0.0,
                             -0.0,
                             1,
                             -1,
                             0.1,
                             0.5,
                             21.5,
                             0.1 + 0.2,
                             1e-3,
                             1e-4,
                             1e-5,
                             1.5e-5,
                             123456.789,
                             1e15,
                             1e16,
                             1e20,
                             1e21,
                             1e22,
                             1.2345678901234567e20,
                             5e-324,
                             1.7976931348623157e308,
                             -0.0025,
                             3000,
                             100000,
                             1e100};
  std::mt19937_64 gen(7);
  std::uniform_real_distribution<double> mantissa(1, 10);
  std::uniform_int_distribution<int> exponent(-30, 30);  // both notations, and their border
  for (int i = 0; i < 3000; ++i) {
    double v = mantissa(gen) * std::pow(10.0, exponent(gen));
    if (i % 3 == 0) v = std::round(v * 100) / 100;  // values the game keeps: money, armor
    values.push_back(i % 2 ? -v : v);
  }
  for (double v : values) {
    const std::string text = eng::exact_text(v);
    EXPECT_EQ(eng::portable::exact_text(v), text) << text;
    double back = 0;
    // Stops the test on failure, since the value compared next would mean nothing.
    ASSERT_TRUE(eng::portable::read_real(text, back)) << text;
    EXPECT_EQ(back, v) << text;
  }
}

TEST(Reals, PortableReadRefusesWhatTheStandardOneRefuses) {
  // The whole text must be a number that fits a double. The C library's strtod would itself take a
  // leading space, a plus sign or hex, so the portable path has to turn these away.
  for (const char* text :
       {"", "+1", " 1", "1 ", "0x10", "-0x1p3", "1e", "abc", "1,5", "1e400", "1e-400", "--1"}) {
    // 42 is a marker: a refused text must leave the caller's value as it was.
    double std_out = 42, portable_out = 42;
    EXPECT_EQ(eng::portable::read_real(text, portable_out), eng::read_real(text, std_out)) << text;
    EXPECT_FALSE(eng::read_real(text, std_out)) << text;
    EXPECT_EQ(portable_out, 42) << text;
  }
  // Digits may be missing on one side of the point, and infinities are accepted.
  for (const char* text : {"1e5", "-2.5", ".5", "5.", "1E-3", "inf", "-inf"}) {
    double std_out = 0, portable_out = 0;
    EXPECT_TRUE(eng::portable::read_real(text, portable_out)) << text;
    EXPECT_TRUE(eng::read_real(text, std_out)) << text;
    EXPECT_EQ(portable_out, std_out) << text;
  }
}
