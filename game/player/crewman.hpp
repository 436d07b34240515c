#pragma once
#include "engine/world.hpp"

namespace game {

// The crewman `oPlayerSoldier`, who leaves the tank on foot, and his weapons: the rifle bullet
// `oPlayerRifleBullet`, the grenade `oPlayerGrenade` and its burst `oPlayerGrenadeExplode`.
void register_crewman(eng::World& w);

}  // namespace game
