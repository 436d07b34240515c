#pragma once
#include <cmath>
#include <string>
#include <string_view>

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

// Reads a whole text as a real, the form exact_text writes (no spaces, no leading '+').
// False, leaving `out` alone, when the text is anything else or out of a double's range.
[[nodiscard]] bool read_real(std::string_view text, double& out);

// The same two through the C library, for standard libraries without floating-point
// to_chars/from_chars (the web's libc++ 13). Both are built everywhere so that the desktop's
// tests hold them to the standard library's answers.
namespace portable {
std::string exact_text(double v);
[[nodiscard]] bool read_real(std::string_view text, double& out);
}  // namespace portable

}  // namespace eng
