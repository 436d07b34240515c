#include "game/market/market.hpp"

#include "game/market/build_panel.hpp"
#include "game/market/garage.hpp"
#include "game/market/market_screen.hpp"

namespace game {

void register_market(eng::World& w) {
  register_market_screen(w);
  register_build_panel(w);
  register_garage(w);
}

}  // namespace game
