#pragma once
#include "engine/world.hpp"

namespace game {

// The player's turret `oTurret1`: it rides the hull, turns, fires the cannon and the machine
// gun, and opens its hatch.
void register_turret(eng::World& w);

}  // namespace game
