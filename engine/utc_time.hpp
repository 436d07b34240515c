#pragma once
#include <string>

namespace eng {

// The time now in UTC, as `format` (strftime's) lays it out.
[[nodiscard]] std::string utc_now(const char* format);

// The time now as a file name's stamp: 20270104-163008.
inline std::string utc_stamp() { return utc_now("%Y%m%d-%H%M%S"); }

}  // namespace eng
