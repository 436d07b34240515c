#pragma once
#include "engine/world.hpp"

namespace game {

// The supply and equipment shop: the market button that opens it, the overlay and its eleven
// item tiles. The overlay is closed by the overlays' back button (build_panel.cpp).
void register_supply_shop(eng::World& w);

}  // namespace game
