#pragma once
// What the battle shows over the field: the counters, the touch keys' faces and the arrows
// toward enemies the player cannot see. Drawing only: nothing here changes the battle.
#include "engine/world.hpp"

namespace game {

// The HUD, in the GUI draw of the battle controller `self` (its height sets the band).
void draw_hud(eng::World& w, const eng::Entity& self);

// What the HUD remembers from frame to frame to flash a hit: kept beside the campaign, never
// saved. A new battle starts it afresh.
struct HudLook {
  double armor_seen = -1;  // armor at the last frame drawn; below 0 before the first
  double armor_full = 0;   // the most armor seen this battle: a full bar
  int hit_flash_frames = 0;
};

}  // namespace game
