#pragma once
// oBoard: the game's own leaderboard screen, opened over the game by the local game services.
// A panel lists the best ten runs with the newest marked; a close button, the cross, Esc,
// Backspace and the controller's B or Start close it. The game under it is paused until it
// closes.
#include "engine/world.hpp"

namespace game {

void register_board_screen(eng::World& w);
void open_board_screen(eng::World& w);
[[nodiscard]] bool board_screen_open(eng::World& w);

}  // namespace game
