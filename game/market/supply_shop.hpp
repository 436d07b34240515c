#pragma once
#include "engine/world.hpp"

namespace game {

// The supply and equipment shop: the market button that opens it, the overlay and its eleven
// item tiles. The overlay is closed by the overlays' back button (build_panel.cpp).
void register_supply_shop(eng::World& w);

// Where the stock bar along the top of the screen stands: the shop and the prize wheel draw
// it a little differently.
struct StockBar {
  double width;     // from the screen's left edge
  double alpha;     // of the black bar
  double icon_y;    // icon centres
  double number_y;  // top of the numbers
};

// The bar and its seven icons, each followed by its number in yellow: stars, funds, fuel,
// armor, machine-gun rounds, shells and truck calls.
void draw_stock_bar(eng::World& w, const StockBar& bar);

}  // namespace game
