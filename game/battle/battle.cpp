/*
 * Sets up the battle scene by passing one world to each part's register function, which defines
 * that part's kinds.
 */
#include "game/battle/battle.hpp"

#include "game/battle/controller.hpp"
#include "game/battle/hints.hpp"
#include "game/battle/level_banners.hpp"
#include "game/battle/offers.hpp"
#include "game/battle/pause.hpp"
#include "game/battle/pickups.hpp"
#include "game/battle/supply_truck.hpp"

namespace game {

void register_battle(eng::World& w) {
  register_controller(w);
  register_level_banners(w);
  register_offers(w);
  register_pause(w);
  register_supply_truck(w);
  register_pickups(w);
  // The controller's creation starts the hints through begin_hints; the timers and drawing of the
  // oHint it makes come from here.
  register_hints(w);
}

}  // namespace game
