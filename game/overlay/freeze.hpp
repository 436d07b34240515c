#pragma once
// A modal screen over the game (the build panel, the supply shop, the prize wheel, the
// options) freezes what lies behind it.
#include "engine/world.hpp"

namespace game {

// Freezes everything but the overlay and the services entity behind a modal overlay.
void freeze_behind(eng::World& w, const eng::Entity& overlay);

}  // namespace game
