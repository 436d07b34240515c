#pragma once
#include <filesystem>
#include <string>

namespace game {

// What belongs to a deployment rather than to the rules: the online services' identifiers, the
// web addresses the buttons open and the names in the credits. Read from the assets at start.
struct Settings {
  // Online services.
  std::string app_id;          // the advertising application
  std::string rewarded_id;     // its rewarded-video unit
  std::string leaderboard_id;  // the one score leaderboard
  // Where no platform provides the services (the desktop and the web), the game's own stand in:
  // a local profile and leaderboard, and a short rewarded reel. Off: nobody is signed in and no
  // video ever loads.
  bool local_services = true;
  // Web addresses.
  std::string store_page;  // the studio's page in the application store
  std::string homepage;    // the studio's homepage
  std::string discord;     // the invitation to the studio's chat server
  std::string licence;     // the licence the sound effects are used under
  std::string rate_us;     // this game's page in the application store
  std::string gullmere;    // the store page of the studio's other game
  // Who made the game, for the credits.
  std::string design, artwork, sound_effects, music;
};

// Reads the settings file (INI: sections services, links, credits). Every identifier, address
// and credit must be there (it may be empty); a switch that is missing keeps its default, and
// one that is neither on nor off says so on standard error and keeps it. A missing file, or one
// without a key, throws std::runtime_error naming the file and the key.
[[nodiscard]] Settings load_settings(const std::filesystem::path& file);

inline constexpr const char* kSettingsFile = "settings.ini";

}  // namespace game
