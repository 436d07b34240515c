#pragma once
#include "engine/world.hpp"

namespace game {

// Enemy tanks and their turrets wear the standard parts in this yellowish tint.
inline constexpr eng::Color kEnemyTint{240, 200, 40};

// The enemy forces and the group `oEnemies` that the victory check counts: soldiers and
// tanks (a soldier's body is not one).
void register_enemy(eng::World& w);

}  // namespace game
