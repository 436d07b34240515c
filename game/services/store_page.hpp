#pragma once
#include "engine/world.hpp"

namespace game {

// Opens the studio's page in the application store in the system browser. Opening addresses
// arrives with the platform's services adapter; until then the button only sounds.
inline void open_store_page(eng::World&) {}

}  // namespace game
