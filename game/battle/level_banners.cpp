#include "game/battle/level_banners.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

#include "engine/reals.hpp"
#include "game/battle/engage_pointer.hpp"
#include "game/battle/run_summary.hpp"
#include "game/services/score_submission.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/game_state.hpp"
#include "game/state/kinds.hpp"
#include "game/state/usable_stats.hpp"
#include "game/ui/focus_buttons.hpp"
#include "game/ui/shown_place.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::World;
using namespace eng::literals;

constexpr double W = eng::kGuiWidth, H = eng::kGuiHeight;
using eng::centred;

constexpr double kBriefingHalfW = 320, kBriefingHalfH = 80, kBriefingClearance = 48;

// Where the briefing shows: at its place, unless that covers the player's tank; then just
// above the tank, or below it where the HUD band leaves no room above.
// The briefing's half size: larger with large text.
eng::Vec2 briefing_half(World& w) {
  const double k = text_scale(state(w).options);
  return {kBriefingHalfW * k, kBriefingHalfH * k};
}

eng::Vec2 briefing_centre(World& w, const Entity& e) {
  const eng::Vec2 at = e.pos();
  const Entity* hull = w.first(oTank1);
  if (!hull) return at;
  const eng::Vec2 tank = w.scene_to_gui(hull->pos());
  const eng::Vec2 half = briefing_half(w);
  const double reach_x = half.x + kBriefingClearance;
  const double reach_y = half.y + kBriefingClearance;
  if (std::abs(tank.x - at.x) >= reach_x || std::abs(tank.y - at.y) >= reach_y) return at;
  constexpr double kBand = 64;
  const double above = tank.y - reach_y;
  const double band = kBand * text_scale(state(w).options);
  return {at.x, above - half.y >= band + 8 ? above : tank.y + reach_y};
}

void briefing_draw(World& w, Entity& e) {
  const eng::Vec2 at = briefing_centre(w, e), half = briefing_half(w);
  w.canvas().round_rect({at.x - half.x, at.y - half.y, at.x + half.x, at.y + half.y}, 16,
                        eng::kBlack, 0.5, false);
  w.canvas().text(
      {at.x - half.x + 32, at.y},
      "Destroy all enemies to secure the area.\nEnemies include weapon placements, soldiers\n"
      "and tanks. Good luck commander.",
      {eng::Font::F3, eng::kWhite, 1, eng::HAlign::Left, eng::VAlign::Middle});
}

// The briefing and both ENGAGE buttons go together: a button left standing unseen would still
// take a tap at its place.
void end_briefing(World& w) {
  w.for_each(oNewLevel, [&](Entity& b) { w.remove(b); });
  w.for_each(oEngageButton, [&](Entity& b) { w.remove(b); });
}

void engage_tap(World& w, Entity&) {
  w.audio().play(sndButtonPress, false);
  w.activate_all();
  end_briefing(w);
}

// The scene holds an ENGAGE button at each end of the road; the player sees only the one at
// his end, and only while the briefing is up. It keeps to the part of the view clear of the
// HUD and the touch pads, so that it stays in reach when the tank drives away from it.
std::optional<eng::Vec2> engage_shown_at(World& w, const Entity& e) {
  if (!w.exists(oNewLevel)) return std::nullopt;
  if (const Entity* hull = w.first(oTank1)) {
    const double half = w.scene_width() / 2;
    if ((hull->x() < half) != (e.x() < half)) return std::nullopt;
  }
  const eng::View& v = w.view();
  constexpr double kHalfW = 80, kHalfH = 32, kBand = 64, kPads = 336, kPadWidth = 336;
  eng::Vec2 at{std::clamp(e.x(), v.x + kHalfW, v.x + v.w - kHalfW),
               std::clamp(e.y(), v.y + kBand + kHalfH, v.y + v.h - kHalfH)};
  if (at.y > v.y + v.h - kPads - kHalfH)
    at.x = std::clamp(at.x, v.x + kPadWidth + kHalfW, v.x + v.w - kPadWidth - kHalfW);
  return at;
}

void engage_draw(World& w, Entity& e) {
  const auto at = engage_shown_at(w, e);
  if (!at) return;
  w.canvas().sprite({e.sprite(), e.frame, *at, e.xscale(), e.yscale(), e.angle(), e.tint, e.alpha});
  w.canvas().text(*at, "ENGAGE", centred(eng::Font::F0, eng::kBlack));
}

// From the briefing to the button the player sees, so that a new player finds it.
void engage_pointer(World& w, Entity& e) {
  const auto at = engage_shown_at(w, e);
  const Entity* briefing = w.first(oNewLevel);
  if (!at || !briefing) return;
  const eng::Vec2 c = briefing_centre(w, *briefing), half = briefing_half(w);
  const eng::Vec2 b = w.scene_to_gui(*at);
  const eng::Rect box = e.box().translated(at->x - e.x(), at->y - e.y());
  const eng::Vec2 b_half{box.width() / 2, box.height() / 2};
  draw_engage_pointer(w.canvas(), {c.x - half.x, c.y - half.y, c.x + half.x, c.y + half.y},
                      {b.x - b_half.x, b.y - b_half.y, b.x + b_half.x, b.y + b_half.y}, w.frame());
}

// A tap on the button where it is shown, when the view has pushed it from its place.
void engage_tap_shown(World& w, Entity& self) {
  const auto at = engage_shown_at(w, self);
  if (at && tapped_where_shown(w, self, *at)) engage_tap(w, self);
}

// Each banner does its one thing when this runs out: the briefing goes, the victory leaves
// for the market, the Game Over restarts.
constexpr int kBannerTimer = 0;

// The banner whose timer runs out first decides what follows, the market or a restart. While a
// win and a loss are both up (the tank lost under the victory banner), or the wreck was hit
// again, only that one shows: their panels take the same place.
bool decides(World& w, const Entity& banner) {
  const auto left = [](const Entity& b) {
    const int n = b.timer(kBannerTimer);
    return n == eng::kDisarmed ? INT_MAX : n;
  };
  const Entity* first = nullptr;
  for (GameKind kind : {oGameOver, oNextLevel})
    w.for_each(kind, [&](Entity& b) {
      if (!first || left(b) < left(*first)) first = &b;
    });
  return first == &banner;
}

// The run's summary stands this far below a banner's own panel.
constexpr double kSummaryGap = 12;

void victory_create(World& w, Entity& self) {
  Campaign& c = campaign(w);
  c.level += 1;
  gain(c, c.funds, 100);
  c.spins += 1;
  self.num("bonus"_f) = 250 * bonus_level(c);
  c.score += self.num("bonus"_f);
  w.audio().play(sndWinLevel, false);
  self.arm(kBannerTimer, 450);
}

void victory_timer(World& w, Entity&) {
  save_campaign(w);
  w.audio().stop_all();
  w.audio().play(sndTitleMusic, true);
  submit_score(w);
  w.goto_scene("rBuy");
}

void victory_draw(World& w, Entity& e) {
  if (!decides(w, e)) return;
  eng::Canvas& g = w.canvas();
  const double x = e.x(), y = e.y();
  // Large text stands a little further from the line below it.
  const double k = text_scale(state(w).options);
  g.round_rect({x - 256 * k, y - 112, x + 256 * k, y + 112}, 40, eng::kBlack, 0.6, false);
  g.text({x, y - 32 * k}, "GREAT JOB! AREA SECURED!", centred(eng::Font::F0, eng::kYellow));
  g.text({x, y}, "Bonus Points + " + eng::number_text(e.num("bonus"_f)),
         centred(eng::Font::F4, eng::kGreen));
  // Large text keeps its icons clear of the figures beside them.
  g.sprite({w.sprite(sWarFunds), 0, {x - 192 * k, y + 64}});
  g.text({x - 128 * k, y + 64}, "+ 100", centred(eng::Font::F4, eng::kGreen));
  g.sprite({w.sprite(sWheelSm), 0, {x + 128 * k, y + 64}});
  g.text({x + 192 * k, y + 64}, "+ 1", centred(eng::Font::F4, eng::kGreen));
  draw_run_summary(w, x, y + 112 + kSummaryGap, "");
}

// The tip is chosen as the tank is lost, from what the run did until then.
void game_over_create(World& w, Entity& self) {
  self.set_pos(W / 2, H / 2 - 64);
  self.arm(kBannerTimer, 240);
  self.num("tip"_f) = static_cast<double>(choose_loss_tip(w));
}

void game_over_timer(World& w, Entity&) {
  save_campaign(w);
  submit_score(w);
  w.restart_game();
}

void game_over_draw(World& w, Entity& e) {
  if (!decides(w, e)) return;
  w.canvas().round_rect({e.x() - 120, e.y() - 24, e.x() + 120, e.y() + 24}, 12, eng::kBlack, 0.5,
                        false);
  w.canvas().text(e.pos(), "Game Over", centred(eng::Font::F0, eng::kYellow));
  const auto tip = static_cast<LossTip>(static_cast<int>(e.num("tip"_f)));
  draw_run_summary(w, e.x(), e.y() + 24 + kSummaryGap, loss_tip_text(w, tip));
}

}  // namespace

void close_briefing(World& w) {
  w.for_each(oNewLevel, [&](Entity& b) { w.remove(b); });
}

void register_level_banners(World& w) {
  w.define(eng::Kind(oNewLevel)
               .on_create([](World&, Entity& e) { e.arm(kBannerTimer, 120); })
               .on_timer(kBannerTimer,
                         [](World& ww, Entity&) {
                           if (ww.audio().playing(sndTitleMusic)) ww.audio().stop(sndTitleMusic);
                           end_briefing(ww);
                         })
               .on_gui_draw(briefing_draw));
  w.define(eng::Kind(oEngageButton)
               .sprite(sEngageButton)
               .on_create([](World&, Entity& e) {
                 e.set_frame_speed(0.35);
                 e.frame = 2;
               })
               .on_tap(engage_tap)
               .on_tap_anywhere(engage_tap_shown)
               // The one the player sees is the briefing's only button. The battle runs
               // under the briefing: the cannon's key (Space, A) fires as it engages.
               .on_focus([](World& ww, Entity& e, std::vector<eng::FocusButton>& out) {
                 const auto at = engage_shown_at(ww, e);
                 if (!at) return;
                 out.push_back(shown_button(ww, e, *at, true));
                 out.back().passes_key = true;
               })
               .on_draw(engage_draw)
               .on_gui_draw(engage_pointer));
  w.define(eng::Kind(oNextLevel)
               .shown_field("bonus", 0.0)
               .on_create(victory_create)
               .on_timer(kBannerTimer, victory_timer)
               .on_gui_draw(victory_draw));
  w.define(eng::Kind(oGameOver)
               .shown_field("tip", 0.0)
               .on_create(game_over_create)
               .on_timer(kBannerTimer, game_over_timer)
               .on_gui_draw(game_over_draw));
}

}  // namespace game
