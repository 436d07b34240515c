/*
 * Lays out the current UTC time with strftime, giving an empty string when the text overflows the
 * 64-byte buffer.
 */
#include "engine/utc_time.hpp"

#include <time.h>

#include <ctime>

namespace eng {

std::string utc_now(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  gmtime_r(&now, &t);
  char buf[64];
  return std::strftime(buf, sizeof buf, format, &t) ? buf : "";
}

}  // namespace eng
