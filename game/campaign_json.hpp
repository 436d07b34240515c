#pragma once
#include <nlohmann/json.hpp>

#include "game/state/campaign.hpp"

namespace game {

// The campaign under its variable names, for the command line's dump.
inline nlohmann::json campaign_json(const Campaign& c) {
  return {{"funds", c.funds},     {"stars", c.stars},     {"ammo", c.ammo},
          {"mgrnds", c.mgrnds},   {"fuel", c.fuel},       {"spins", c.spins},
          {"trucks", c.trucks},   {"level", c.level},     {"hiscore", c.hiscore},
          {"enemies", c.enemies}, {"body", c.body},       {"turret", c.turret},
          {"bodytype", c.bodytype}, {"turrettype", c.turrettype},
          {"stat", c.stat},       {"score", c.score}};
}

}  // namespace game
