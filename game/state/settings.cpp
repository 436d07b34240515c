/*
 * Loads the deployment's settings from one file and stops with an exception when a required key is
 * absent. A table ties section and key to the string member that receives the value, so the check
 * and the copy share one loop. The single switch is read afterwards and is optional.
 */
#include "game/state/settings.hpp"

#include <iostream>
#include <stdexcept>

#include "engine/storage.hpp"

namespace game {
namespace {

struct Key {
  const char* section;
  const char* key;
  std::string Settings::*value;
};

// Listing a member here makes its key required in the file.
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

// "on"/"true"/"yes"/"1" or "off"/"false"/"no"/"0"; anything else keeps the default.
bool read_on_off(const eng::IniFile& ini, const char* section, const char* key, bool fallback) {
  const std::string v = ini.read_string(section, key, "");
  // A missing key and an empty value look alike here, and both keep the default without a message.
  if (v.empty()) return fallback;
  for (const char* on : {"on", "true", "yes", "1"})
    if (v == on) return true;
  for (const char* off : {"off", "false", "no", "0"})
    if (v == off) return false;
  std::cerr << "settings: " << section << "." << key << " = " << v
            << " is neither on nor off; keeping " << (fallback ? "on" : "off") << '\n';
  return fallback;
}

}  // namespace

Settings load_settings(const std::filesystem::path& file) {
  std::error_code ec;
  // With `ec` a failed lookup gives false instead of throwing its own error, so it ends in the
  // exception below.
  if (!std::filesystem::is_regular_file(file, ec))
    throw std::runtime_error("settings: cannot read " + file.string());
  const eng::IniFile ini(file);
  Settings s;
  // An empty, cut or damaged file would start a game with no links and no credits.
  for (const Key& k : kKeys) {
    // Presence is what counts; an empty value passes.
    if (!ini.has(k.section, k.key))
      throw std::runtime_error("settings: " + file.string() + " has no " + k.section + "." + k.key);
    s.*k.value = ini.read_string(k.section, k.key, "");
  }
  s.local_services = read_on_off(ini, "services", "local_services", s.local_services);
  return s;
}

}  // namespace game
