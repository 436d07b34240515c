#pragma once
// One attempt at the first battle: the game started on a data folder, as the executable starts
// it headless and offline, played by the bot from the title to the battle's end.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "game/state/options.hpp"
#include "tools/bot/damage_log.hpp"
#include "tools/bot/shot_log.hpp"

namespace bot {

enum class Outcome { Won, Lost, GaveUp };

struct AttemptResult {
  Outcome outcome = Outcome::GaveUp;
  double kills = 0;          // enemies the battle's tally lost
  std::uint64_t frames = 0;  // from start-up to the battle's end
  std::uint64_t battle_frames = 0;
  int turret = 0;                             // the turret it fought with
  std::map<std::string, int> shells;          // the cannon's shells by where they ended
  std::map<std::string, DamageTaken> damage;  // the armor it lost, by what hit it
};

struct AttemptSetup {
  std::filesystem::path assets;
  std::filesystem::path data_dir;  // the campaign, carried from one attempt to the next
  game::Difficulty difficulty = game::Difficulty::Standard;  // set in options.ini first
  std::uint64_t game_seed = 1;
  std::uint64_t bot_seed = 1;
  std::uint64_t battle_frames_most = 30 * 60 * 15;  // then it saves and restarts (R)
  std::optional<std::filesystem::path> record;      // the session as a script
  std::ostream* trace = nullptr;                    // the battle, a line a second
};

[[nodiscard]] AttemptResult play_attempt(const AttemptSetup& setup);

}  // namespace bot
