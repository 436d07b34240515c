#pragma once
#include "engine/world.hpp"

namespace game {

// The player's hull `oTank1` and its track marks `oTracks`.
void register_hull(eng::World& w);

}  // namespace game
