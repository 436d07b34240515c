#include "game/battle/battle.hpp"

#include "game/battle/controller.hpp"
#include "game/battle/level_banners.hpp"

namespace game {

void register_battle(eng::World& w) {
  register_controller(w);
  register_level_banners(w);
  // Made by the hull; their rules come with the offers and the supply convoy.
  w.define(eng::Kind("oOutOfFuel"));
  w.define(eng::Kind("oOutOfAmmo"));
  w.define(eng::Kind("oSpawnSupplyTruck"));
}

}  // namespace game
