#pragma once
#include "engine/world.hpp"

namespace game {

// oOutOfFuel and oOutOfAmmo: the battle pauses and offers a rewarded video for more fuel or
// shells; YES resumes the battle, NO saves and restarts the game.
void register_offers(eng::World& w);

}  // namespace game
