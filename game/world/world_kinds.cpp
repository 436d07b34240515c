/*
 * Passes one world to five registration functions in turn, shot families first and debris last; it
 * keeps no state itself.
 */
#include "game/world/world_kinds.hpp"

#include "game/world/buildings.hpp"
#include "game/world/debris.hpp"
#include "game/world/scenery.hpp"
#include "game/world/shot_families.hpp"
#include "game/world/structures.hpp"

namespace game {

void register_world(eng::World& w) {
  register_shot_families(w);
  register_structures(w);
  register_buildings(w);
  register_scenery(w);
  register_debris(w);
}

}  // namespace game
