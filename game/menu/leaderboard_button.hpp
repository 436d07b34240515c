#pragma once
#include <string_view>

#include "engine/world.hpp"

namespace game {

// obj_leaderboard: the title's button that submits the score and shows the leaderboards.
void register_leaderboard_button(eng::World& w);

// The title's small buttons beside the picture: a half-transparent panel, the sprite and the
// label under it.
void draw_panel_button(eng::World& w, const eng::Entity& e, std::string_view label);

}  // namespace game
