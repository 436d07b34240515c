#pragma once
#include <nlohmann/json.hpp>

#include "game/state/campaign.hpp"
#include "game/state/options.hpp"

namespace game {

// What the run has done, for the same dump.
inline nlohmann::json run_counts_json(const RunCounts& r) {
  return {{"destroyed", r.destroyed},
          {"funds_earned", r.funds_earned},
          {"stars_earned", r.stars_earned},
          {"trucks_called", r.trucks_called},
          {"mg_shots", r.mg_shots},
          {"armor_lost", r.armor_lost},
          {"armor_to_soldiers", r.armor_to_soldiers}};
}

// The campaign under its variable names, for the command line's dump.
inline nlohmann::json campaign_json(const Campaign& c) {
  return {{"funds", c.funds},
          {"stars", c.stars},
          {"ammo", c.ammo},
          {"mgrnds", c.mgrnds},
          {"fuel", c.fuel},
          {"spins", c.spins},
          {"trucks", c.trucks},
          {"level", c.level},
          {"hiscore", c.hiscore},
          {"enemies", c.enemies},
          // The ids as the dump has always shown them, as numbers like the rest.
          {"body", static_cast<double>(c.body)},
          {"turret", static_cast<double>(c.turret)},
          {"bodytype", classes_text(c.bodytype)},
          {"turrettype", classes_text(c.turrettype)},
          {"stat", c.stat.slots},
          {"score", c.score},
          {"this_run", run_counts_json(c.this_run)}};
}

// The options this run uses, for the same dump.
inline nlohmann::json options_json(const Options& o) {
  auto done = nlohmann::json::array();
  for (int i = 0; i < kHintCount; ++i)
    if (o.hints_done[i]) done.push_back(kHintNames[i]);
  return {{"music_volume", o.music_percent},
          {"effects_volume", o.effects_percent},
          {"mute", o.mute},
          {"fullscreen", o.fullscreen},
          {"pause_on_focus_loss", o.pause_on_focus_loss},
          {"large_text", o.large_text},
          {"vibration", o.vibration},
          {"hints", o.hints},
          {"hints_done", done},
          {"difficulty", difficulty_name(o.difficulty)}};
}

}  // namespace game
