#include "engine/reals.hpp"

#include <charconv>
#include <cstdio>

namespace eng {

std::string number_text(double v) {
  if (!std::isfinite(v)) return v != v ? "nan" : (v > 0 ? "inf" : "-inf");
  const double whole = std::round(v);
  char buf[64];
  if (real_eq(v, whole)) {
    // Whole numbers within a long's range as integers: what "%.0f" writes, without the
    // floating-point formatting the HUD would pay for every frame.
    if (std::fabs(whole) < 9e18) {
      const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(whole));
      return std::string(buf, res.ptr);
    }
    std::snprintf(buf, sizeof buf, "%.0f", whole);
  } else {
    std::snprintf(buf, sizeof buf, "%.2f", v);
  }
  return buf;
}

std::string exact_text(double v) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

}  // namespace eng
