#pragma once
#include <string>

#include "engine/world.hpp"

namespace game {

// The short popup that says what a spin just paid ("+100 WAR FUNDS"): kept beside the campaign
// for the frames it shows, never saved.
struct PrizePopup {
  std::string text;
  int frames_left = 0;
};

// The prize wheel overlay of the market: its icon, the wheel, the pointer, the spin, buy-spins
// and back buttons; and the speed gauge kind.
void register_prize_wheel(eng::World& w);

}  // namespace game
