/*
 * Fills a Settings from an INI file by walking one table that ties a section and key to the string
 * member it sets. A new setting therefore needs its member and a row in the table, while the
 * loading loop stays as it is.
 */
#include "game/settings.hpp"

#include <stdexcept>

#include "engine/storage.hpp"

namespace game {
namespace {

struct Key {
  const char* section;
  const char* key;
  std::string Settings::*value;
};

constexpr Key kKeys[] = {
    {"services", "app_id", &Settings::app_id},
    {"services", "rewarded_id", &Settings::rewarded_id},
    {"services", "leaderboard_id", &Settings::leaderboard_id},
    {"links", "store_page", &Settings::store_page},
    {"links", "homepage", &Settings::homepage},
    {"links", "discord", &Settings::discord},
    {"links", "licence", &Settings::licence},
    {"links", "rate_us", &Settings::rate_us},
    {"links", "gullmere", &Settings::gullmere},
    {"credits", "design", &Settings::design},
    {"credits", "artwork", &Settings::artwork},
    {"credits", "sound_effects", &Settings::sound_effects},
    {"credits", "music", &Settings::music},
};

}  // namespace

Settings load_settings(const std::filesystem::path& file) {
  std::error_code ec;
  // With the error_code overload a failed lookup gives false rather than a filesystem_error, so a
  // missing file and a directory end in the same runtime_error.
  if (!std::filesystem::is_regular_file(file, ec))
    throw std::runtime_error("settings: cannot read " + file.string());
  const eng::IniFile ini(file);
  Settings s;
  for (const Key& k : kKeys) s.*k.value = ini.read_string(k.section, k.key, "");
  return s;
}

}  // namespace game
