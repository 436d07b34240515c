#pragma once
#include "engine/world.hpp"

namespace game {

// obj_leaderboard: the title's button that submits the score and shows the leaderboards.
void register_leaderboard_button(eng::World& w);

}  // namespace game
