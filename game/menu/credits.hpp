#pragma once
#include "engine/world.hpp"

namespace game {

// The credits scene: the credits text, the back arrow to the title and the link buttons
// (licence, homepage, chat server, this game's store page, the studio's other game).
void register_credits(eng::World& w);

}  // namespace game
