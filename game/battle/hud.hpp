#pragma once
// What the battle shows over the field: the counters, the touch keys' faces, the arrows toward
// enemies the player cannot see and the red marks of their fire. Drawing only: nothing here
// changes the battle.
#include "engine/world.hpp"

namespace game {

// Where the HUD band of the battle controller `controller` ends, in GUI units from the top:
// deeper with large text.
double hud_band_bottom(eng::World& w, const eng::Entity& controller);

// The HUD, in the GUI draw of the battle controller `self` (its height sets the band).
void draw_hud(eng::World& w, const eng::Entity& self);

}  // namespace game
