#pragma once
// The market's catalogue under the screens that open over it.
#include "engine/world.hpp"

namespace game {

// The catalogue's widgets that the build notice and the overlays (the build panel, the supply
// shop, the prize wheel) hide and show again: cards, slot buttons, card arrows.
void hide_catalogue(eng::World& w);
void show_catalogue(eng::World& w);

}  // namespace game
