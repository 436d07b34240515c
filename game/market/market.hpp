#pragma once
#include "engine/world.hpp"

namespace game {

// The war market, the build panel and the garage.
void register_market(eng::World& w);

}  // namespace game
