#pragma once
#include "engine/world.hpp"

namespace game {

// The prize wheel overlay of the market: its icon, the wheel, the pointer, the spin, buy-spins
// and back buttons; and the speed gauge kind.
void register_prize_wheel(eng::World& w);

}  // namespace game
