#pragma once
#include "engine/world.hpp"

namespace game {

// What the tank collects on the battlefield: supply crates, combat stars and war-funds coins.
void register_pickups(eng::World& w);

}  // namespace game
