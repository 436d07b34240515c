#pragma once
// oRewardReel: the local rewarded video, a short supply briefing of about six seconds drawn by
// the game over everything, with a countdown and a small close cross. Run to its end it counts
// as watched; closed early (the cross, Esc, Backspace) it pays nothing. The
// game under it is paused while it shows.
#include "engine/world.hpp"

namespace game {

inline constexpr int kReelFrames = 180;

void register_reward_reel(eng::World& w);
void open_reward_reel(eng::World& w);

}  // namespace game
