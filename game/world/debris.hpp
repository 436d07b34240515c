#pragma once
#include "engine/world.hpp"

namespace game {

// What hits and kills leave behind: smoking hit marks, flying fragments and craters.
void register_debris(eng::World& w);

}  // namespace game
