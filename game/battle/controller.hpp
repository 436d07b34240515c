#pragma once
#include "engine/world.hpp"

namespace game {

// The battle controller `oController`: sets up a level, keeps the scenery culled to the
// view, checks for victory once a second and draws the HUD.
void register_controller(eng::World& w);

// R, Esc and Backspace in battle: the campaign save, then the restart.
void save_and_restart(eng::World& w);

// The enemies (soldiers, tanks) and the weapon placements standing now.
double enemies_on_field(eng::World& w);

}  // namespace game
