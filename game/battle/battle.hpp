#pragma once
#include "engine/world.hpp"

namespace game {

// Every kind of the battle scene's own: controller, banners, offers, supply convoy, pickups.
void register_battle(eng::World& w);

}  // namespace game
