#include "game/world/world_kinds.hpp"

#include "game/world/debris.hpp"
#include "game/world/scenery.hpp"

namespace game {

void register_world(eng::World& w) {
  // The structure groups: what has hit points and stands in the way.
  w.define(eng::Kind("oStatics"));
  w.define(eng::Kind("oWeaponStatics"));
  w.define(eng::Kind("oBuildBlock"));
  register_scenery(w);
  register_debris(w);
}

}  // namespace game
