/*
 * Holds the drawing shared by the market screens and the rule that guides a player through
 * building a tank. The drawing functions read the campaign on every call and keep no copy, so a
 * purchase shows at the next draw. For the guidance, note_visit_start marks the header once, and
 * build_step later combines that mark with the current armor and turret to name the step in hand.
 */
#include "game/market/market_draw.hpp"

#include <cmath>

#include "engine/reals.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/game_state.hpp"
#include "game/state/kinds.hpp"

namespace game {

using namespace eng::literals;

void draw_counter(eng::World& w, const char* icon, int frame, eng::Vec2 at, double value,
                  eng::Font font, eng::Color color) {
  w.canvas().sprite({w.sprite(icon), static_cast<double>(frame), at});
  w.canvas().text({at.x + 18, at.y}, eng::number_text(value),
                  {font, color, 1, eng::HAlign::Left, eng::VAlign::Middle});
}

// The places in `at` are matched by index, so a caller must keep the order; the last four counters
// share one sprite and differ by frame, 0 to 3.
void draw_stock(eng::World& w, eng::Font font, eng::Color color,
                const std::array<eng::Vec2, 6>& at) {
  const Campaign& c = campaign(w);
  draw_counter(w, sStar, 0, at[0], c.stars, font, color);
  draw_counter(w, sWarFunds, 0, at[1], c.funds, font, color);
  draw_counter(w, sGui_Icons, 0, at[2], c.fuel, font, color);
  draw_counter(w, sGui_Icons, 1, at[3], c.stat[Stat::Armor], font, color);
  draw_counter(w, sGui_Icons, 2, at[4], c.mgrnds, font, color);
  draw_counter(w, sGui_Icons, 3, at[5], c.ammo, font, color);
}

void draw_part(eng::World& w, Picture p, eng::Vec2 at, eng::Color tint, double scale) {
  if (!p.sprite) return;
  w.canvas().sprite({w.sprite(p.sprite), static_cast<double>(p.frame), at, scale, scale, 0, tint});
}

// Both parts are drawn at the same point, hull first so that the turret lies on top.
void draw_current_tank(eng::World& w, eng::Vec2 at, double scale) {
  const Campaign& c = campaign(w);
  draw_part(w, hull_picture(c.body, PictureUse::Preview), at, hull_tint(c.body), scale);
  draw_part(w, turret_picture(c.turret, PictureUse::Preview), at, turret_tint(c.turret), scale);
}

// The mark records the state at the start and is not recomputed by build_step, so buying the
// missing part does not end the guidance midway.
void note_visit_start(eng::World& w, eng::Entity& header) {
  const Campaign& c = campaign(w);
  header.num("guided"_f) = c.stat[Stat::Armor] <= 0 || c.turret == 0 ? 1 : 0;
}

// A visit begun with armor 0 and turret 0 gives Body; once armor is above 0 it gives Turret, and
// with a turret chosen, Begin. Without a market header in the world the answer is Done.
BuildStep build_step(eng::World& w) {
  eng::Entity* header = w.first(oBuyGui);
  if (!header || header->num("guided"_f) == 0) return BuildStep::Done;
  const Campaign& c = campaign(w);
  if (c.stat[Stat::Armor] <= 0) return BuildStep::Body;
  if (c.turret == 0) return BuildStep::Turret;
  return BuildStep::Begin;
}

// Brightness swings between 0.1 and 1.0, about once every 31 frames. Three nested outlines make
// the rim, and the radius grows with the offset to keep the corners parallel.
void draw_step_rim(eng::World& w, const eng::Rect& around, double radius) {
  // Presentation: the frame count only sets how bright the rim is.
  const double pulse = 0.55 + 0.45 * std::sin(static_cast<double>(w.frame()) * 0.2);
  for (double by : {0.0, 2.0, 4.0})
    w.canvas().round_rect(
        {around.left - by, around.top - by, around.right + by, around.bottom + by}, radius + by,
        eng::kYellow, pulse, true);
}

void draw_header(eng::World& w, eng::Vec2 at, const char* title) {
  eng::Canvas& g = w.canvas();
  const double x = at.x, y = at.y;
  g.round_rect({x, y, x + 416, y + 138}, 16, eng::kBlack, 0.5, false);
  g.round_rect({x, y + 138, x + 140, eng::kGuiHeight - 16}, 16, eng::kBlack, 0.5, false);
  g.text({x + 208, y + 26}, title, eng::centred(eng::Font::F0, eng::kGreen));
  draw_stock(w, eng::Font::F1, eng::kWhite,
             {eng::Vec2{x + 28, y + 70},
              {x + 160, y + 70},
              {x + 292, y + 70},
              {x + 28, y + 110},
              {x + 160, y + 110},
              {x + 292, y + 110}});
  // A fixed screen position, unlike the rest of the header, which moves with `at`.
  draw_current_tank(w, {640, 64});
}

// Only arms the timer: the notice's kind must handle kNoticeTimer and remove it, as oNoArmor does.
void lift_notice(eng::World&, eng::Entity& notice) {
  notice.set_y(notice.y() - 80);
  notice.arm(kNoticeTimer, 90);
}

}  // namespace game
