#pragma once
#include "engine/world.hpp"

namespace game {

// The enemy's guns: the turret `oTurret_ai` that every enemy tank carries (the tank creates it,
// keeps it on itself and removes it), and the five fixed emplacements, weapon structures whose
// hit points, damage and destruction are the structure rules. All of them fire straight at the
// player's tank, never at the crewman, and fall silent for good once the tank's armor is gone.
void register_emplacements(eng::World& w);

}  // namespace game
