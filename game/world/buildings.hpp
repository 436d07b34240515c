#pragma once
#include "engine/world.hpp"

namespace game {

// What stands in the enemy's camps: placement markers that turn into a random building or gun
// (or nothing) as each level starts, the two kinds of house (structures, each with a guard
// soldier), tents that burst into a supply crate at the first shot, and foundations that raise
// a house of twenty blocks the player's fire chips away one by one.
void register_buildings(eng::World& w);

}  // namespace game
