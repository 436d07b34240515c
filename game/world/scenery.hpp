#pragma once
#include "engine/world.hpp"

namespace game {

// The battlefield's dressing: road tiles, shrubs, rocks, trees and hedgehogs, each clearing
// itself off the road (and trees and hedgehogs off the tank and off structures) as it lands.
void register_scenery(eng::World& w);

// Every tree and hedgehog applies at once the clearing rules it otherwise applies only while it
// is active (its contacts, a hedgehog's second look): none is left on a building anywhere, in
// view or not. For a battlefield whose buildings all stand, while all its scenery is active.
void clear_scenery_off_buildings(eng::World& w);

}  // namespace game
