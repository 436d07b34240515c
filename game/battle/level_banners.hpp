#pragma once
#include "engine/world.hpp"

namespace game {

// The briefing `oNewLevel`, its ENGAGE button `oEngageButton`, the victory banner
// `oNextLevel` and the Game Over banner `oGameOver`.
void register_level_banners(eng::World& w);
// Takes the briefing (and so its ENGAGE button) off the screen, as a screen opened over the
// battle does.
void close_briefing(eng::World& w);

}  // namespace game
