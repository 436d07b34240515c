#pragma once
#include "engine/world.hpp"

namespace game {

// The player's forces: hull, turret, projectiles, crewman.
void register_player(eng::World& w);

}  // namespace game
