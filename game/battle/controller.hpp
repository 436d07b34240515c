#pragma once
#include "engine/world.hpp"

namespace game {

// The battle controller `oController`: sets up a level, keeps the scenery culled to the
// view, checks for victory once a second and draws the HUD.
void register_controller(eng::World& w);

// Soldiers, enemy tanks and weapon placements standing now.
double enemies_on_field(eng::World& w);

}  // namespace game
