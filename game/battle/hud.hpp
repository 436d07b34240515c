#pragma once
// What the battle shows over the field: the counters, the touch keys' faces and the arrows
// toward enemies the player cannot see. Drawing only: nothing here changes the battle.
#include "engine/world.hpp"

namespace game {

// The HUD, in the GUI draw of the battle controller `self` (its height sets the band).
void draw_hud(eng::World& w, const eng::Entity& self);

}  // namespace game
