#pragma once
#include "engine/world.hpp"

namespace game {

// The garage scene and the market's button to it. Entering it clears the class letters.
void register_garage(eng::World& w);

}  // namespace game
