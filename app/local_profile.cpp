/*
 * Asks the environment for a name and the clock for a day, giving empty text on failure.
 */
#include "app/local_profile.hpp"

#include <cstdlib>
#include <ctime>

namespace app {

std::string system_user_name() {
#ifdef __EMSCRIPTEN__
  return {};
#else
  // USER wins; an empty value counts as unset.
  for (const char* var : {"USER", "LOGNAME"})
    if (const char* v = std::getenv(var); v && *v) return v;
  return {};
#endif
}

std::string local_date() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  char text[16] = {};
  if (!localtime_r(&now, &tm) || std::strftime(text, sizeof text, "%Y-%m-%d", &tm) == 0) return {};
  return text;
}

}  // namespace app
