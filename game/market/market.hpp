#pragma once
#include "engine/world.hpp"

namespace game {

// The war market, the build panel, the garage, the supply shop and the prize wheel.
void register_market(eng::World& w);

}  // namespace game
