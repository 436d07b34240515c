#pragma once
#include "engine/world.hpp"

namespace game {

// The enemy tank `oTank_ai`: a standard hull in the enemy's yellow that hunts the player's tank,
// straight at it where the way is clear and round what blocks it, until it is within 320
// pixels, carrying an enemy turret that aims and fires on its own. The tank holds the hit points of
// both; the player's fire wears them down, and a destroyed tank bursts into debris, pays 200 points
// and leaves the enemy tally.
void register_enemy_tank(eng::World& w);

}  // namespace game
