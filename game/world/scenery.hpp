#pragma once
#include "engine/world.hpp"

namespace game {

// The battlefield's dressing: road tiles, shrubs, rocks, trees and hedgehogs, each clearing
// itself off the road (and trees and hedgehogs off the tank and off structures) as it lands.
void register_scenery(eng::World& w);

}  // namespace game
