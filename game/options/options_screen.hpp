#pragma once
#include "engine/world.hpp"

namespace game {

// The options screen: an overlay that freezes what is behind it (oOptions), with the volumes,
// mute, the switches, the battle's hints and the difficulty; and the title's button that opens it.
void register_options_screen(eng::World& w);

// Opens the options screen over the current scene.
void open_options(eng::World& w);

}  // namespace game
