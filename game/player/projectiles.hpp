#pragma once
#include "engine/world.hpp"

namespace game {

// Everything the player's turret fires: shells, howitzer shells, machine-gun rounds, missiles
// and the missile's blast.
void register_projectiles(eng::World& w);

}  // namespace game
