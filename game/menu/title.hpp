#pragma once
#include "engine/world.hpp"

namespace game {

// The title scene: its controller (start-up, planted field, cannon flash) and the main menu.
void register_title(eng::World& w);

// The label drawn in the title's corner.
inline constexpr const char* kVersionLabel = "v0.2.131";

}  // namespace game
