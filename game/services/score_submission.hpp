#pragma once
#include "engine/world.hpp"

namespace game {

// If the player is signed in to the game services: submit the score and show the leaderboards.
// Without a services adapter nobody is ever signed in, so nothing happens.
inline void submit_score(eng::World&) {}

}  // namespace game
