#pragma once
#include "engine/world.hpp"

namespace game {

// The two structure groups and the rules every member shares: `oStatics` (inert buildings;
// a destroyed one stays 2 seconds as a dark-grey wreck and pays 50) and `oWeaponStatics`
// (emplacements; a destroyed one is removed at once, pays 100 and leaves the enemy tally).
// Members set `hp` at their creation; the groups take it down under the player's fire, draw
// it above each member and leave debris, supply crates and now and then a rare drop.
void register_structures(eng::World& w);

// The groups' timer: a wreck of `oStatics` is cleared away when it runs out.
inline constexpr int kWreckTimer = 0;

// The rare drop of destroyed structures, tents and blocks: a pile of war-funds coins three
// times in four, a combat star otherwise, made at `at` and left to manage itself.
void rare_drop(eng::World& w, eng::Vec2 at);

}  // namespace game
