#pragma once
#include <string>

#include "engine/world.hpp"

namespace game {

// The title scene: its controller (start-up, planted field, cannon flash) and the main menu.
void register_title(eng::World& w);

// The label drawn in the title's corner: the game's version.
[[nodiscard]] std::string version_label();

}  // namespace game
