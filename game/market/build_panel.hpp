#pragma once
#include "engine/world.hpp"

namespace game {

// Between the catalogue and the battle: the build notice and its uncover button, BEGIN with its
// armor test, the build panel overlay and the overlays' back button.
void register_build_panel(eng::World& w);

}  // namespace game
