/*
 * Registers the market's entity kinds by handing the world to each part's own register function in
 * turn.
 */
#include "game/market/market.hpp"

#include "game/market/build_panel.hpp"
#include "game/market/garage.hpp"
#include "game/market/market_screen.hpp"
#include "game/market/supply_shop.hpp"

namespace game {

void register_market(eng::World& w) {
  register_market_screen(w);
  register_build_panel(w);
  register_garage(w);
  register_supply_shop(w);
}

}  // namespace game
