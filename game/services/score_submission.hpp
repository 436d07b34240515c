#pragma once
#include "engine/world.hpp"

namespace game {

// If the player is signed in to the game services: submit the running score to the
// leaderboard and show the leaderboards. Otherwise nothing happens.
void submit_score(eng::World& w);

}  // namespace game
