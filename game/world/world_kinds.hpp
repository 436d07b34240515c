#pragma once
#include "engine/world.hpp"

namespace game {

// Structures, buildings, terrain and debris.
void register_world(eng::World& w);

}  // namespace game
