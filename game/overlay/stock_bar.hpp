#pragma once
// The bar of the player's stock along the top of the supply shop and the prize wheel.
#include "engine/world.hpp"
#include "game/state/campaign.hpp"

namespace game {

// What each counter of the stock reads and what the shop's bundles add to.
namespace stock {
using Stock = double& (*)(Campaign&);
inline double& stars(Campaign& c) { return c.stars; }
inline double& funds(Campaign& c) { return c.funds; }
inline double& fuel(Campaign& c) { return c.fuel; }
inline double& armor(Campaign& c) { return c.stat[Stat::Armor]; }
inline double& rounds(Campaign& c) { return c.mgrnds; }
inline double& shells(Campaign& c) { return c.ammo; }
inline double& trucks(Campaign& c) { return c.trucks; }
}  // namespace stock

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
