#include "engine/reals.hpp"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <system_error>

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

namespace portable {
namespace {

bool reads_back(const char* text, double v) { return std::strtod(text, nullptr) == v; }

// The fewest digits after the point that read back, in printf's `conversion` ('e' or 'f');
// empty when even `max_precision` digits do not.
std::string shortest(double v, char conversion, int max_precision) {
  const char format[] = {'%', '.', '*', conversion, '\0'};
  char buf[96];
  for (int p = 0; p <= max_precision; ++p) {
    std::snprintf(buf, sizeof buf, format, p, v);
    if (reads_back(buf, v)) return buf;
  }
  return {};
}

}  // namespace

std::string exact_text(double v) {
  if (std::isnan(v)) return std::signbit(v) ? "-nan" : "nan";
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  // As to_chars does: the shorter of the two notations, fixed on a tie. Far below 1 and from
  // 1e23 up, fixed is always the longer (17 digits and an exponent fit in 23 characters).
  std::string text = shortest(v, 'e', 17);
  const double size = std::fabs(v);
  if (size == 0 || (size >= 1e-7 && size < 1e23)) {
    std::string fixed = shortest(v, 'f', 30);
    if (!fixed.empty() && fixed.size() <= text.size()) text = std::move(fixed);
  }
  return text;
}

bool read_real(std::string_view text, double& out) {
  if (text.empty() || text.front() == '+' || text.front() == ' ' || text.front() == '\t')
    return false;
  // from_chars reads no hexadecimal without being asked; strtod would.
  const std::string_view digits = text.front() == '-' ? text.substr(1) : text;
  if (digits.size() > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) return false;
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return false;
  // Out of range is an overflow or an underflow to zero; a tiny (subnormal) value still reads.
  if (errno == ERANGE && (std::isinf(v) || v == 0)) return false;
  out = v;
  return true;
}

}  // namespace portable

#if defined(__cpp_lib_to_chars)
std::string exact_text(double v) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

bool read_real(std::string_view text, double& out) {
  double v = 0;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
  if (res.ec != std::errc{} || res.ptr != text.data() + text.size()) return false;
  out = v;
  return true;
}
#else
std::string exact_text(double v) { return portable::exact_text(v); }
bool read_real(std::string_view text, double& out) { return portable::read_real(text, out); }
#endif

}  // namespace eng
