#pragma once
#include "engine/world.hpp"

namespace game {

// The war market's catalogue: header, cards, slot buttons, card arrows, page arrows and the
// short-funds notice.
void register_market_screen(eng::World& w);

}  // namespace game
