#pragma once
// The player's tank and crewman stay in sight: under a tree's canopy they show through it as a
// faint silhouette, and the crewman carries a marker. Drawing only, in the end-of-frame draw.
#include "engine/world.hpp"

namespace game {

// The hull and its turret, showing through any canopy over them.
void draw_hull_through_canopy(eng::World& w, const eng::Entity& hull);
// The crewman: through any canopy over him, and his marker over his head.
void draw_crewman_marker(eng::World& w, const eng::Entity& crewman);

}  // namespace game
