#pragma once
#include "engine/world.hpp"

namespace game {

// The enemy forces and the group `oEnemies` that the victory check counts: soldiers and
// tanks (a soldier's body is not one).
void register_enemy(eng::World& w);

}  // namespace game
