#pragma once
#include <cmath>
#include <string>

namespace eng {

// Reals that differ by less than this count as equal: far below the smallest step the game
// adds (0.0025), far above the error that sums of such steps collect.
inline constexpr double kRealTolerance = 1e-7;

inline bool real_eq(double a, double b) { return std::fabs(a - b) < kRealTolerance; }
inline bool real_le(double a, double b) { return a < b || real_eq(a, b); }
inline bool real_ge(double a, double b) { return a > b || real_eq(a, b); }

// A number as the screen shows it: no decimals when whole, exactly two otherwise
// (24 as "24", 21.5 as "21.50").
std::string number_text(double v);

// The shortest text that reads back as exactly the same double.
std::string exact_text(double v);

}  // namespace eng
