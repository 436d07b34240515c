#pragma once
#include "engine/world.hpp"

namespace game {

// The supply line: the call message, the truck that drives the road and its tyre prints.
void register_supply_truck(eng::World& w);

}  // namespace game
