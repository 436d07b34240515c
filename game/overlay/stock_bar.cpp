/*
 * Draws seven counters, icon and number, on a rounded strip. The amounts are read from the
 * campaign at each call, so nothing has to be refreshed when they change.
 */
#include "game/overlay/stock_bar.hpp"

#include "engine/reals.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/game_state.hpp"

namespace game {

using eng::World;
using namespace stock;

void draw_stock_bar(World& w, const StockBar& bar) {
  struct Counter {
    const char* icon;
    int frame;
    double icon_x, number_x;
    Stock stock;
  };
  // Horizontal places are fixed here, while the caller's bar sets the width and the heights: a
  // strip narrower than 720 would leave the last number outside it.
  static constexpr Counter kCounters[] = {
      {sStar, 0, 16, 40, stars},         {sWarFunds, 0, 128, 160, funds},
      {sGui_Icons, 0, 240, 272, fuel},   {sGui_Icons, 1, 352, 384, armor},
      {sGui_Icons, 2, 464, 496, rounds}, {sGui_Icons, 3, 576, 608, shells},
      {sGui_Icons, 4, 688, 720, trucks},
  };
  eng::Canvas& g = w.canvas();
  Campaign& c = campaign(w);
  g.round_rect({0, 0, bar.width, 48}, 16, eng::kBlack, bar.alpha, false);
  for (const Counter& k : kCounters) {
    g.sprite({w.sprite(k.icon), static_cast<double>(k.frame), {k.icon_x, bar.icon_y}});
    g.text({k.number_x, bar.number_y}, eng::number_text(k.stock(c)), {eng::Font::F1, eng::kYellow});
  }
}

}  // namespace game
