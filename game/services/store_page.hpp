#pragma once
#include "engine/world.hpp"
#include "game/state/game_state.hpp"

namespace game {

// Opens the studio's page in the application store in the system browser.
inline void open_store_page(eng::World& w) { services(w).open_url(state(w).settings.store_page); }

}  // namespace game
