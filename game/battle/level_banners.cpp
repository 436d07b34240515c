#include "game/battle/level_banners.hpp"

#include "engine/reals.hpp"
#include "game/game_state.hpp"
#include "game/state/usable_stats.hpp"
#include "game/services/score_submission.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::World;
using namespace eng::literals;

constexpr double W = eng::kGuiWidth, H = eng::kGuiHeight;
using eng::centred;

void briefing_draw(World& w, Entity& e) {
  w.canvas().round_rect({e.x() - 320, e.y() - 80, e.x() + 320, e.y() + 80}, 16, eng::kBlack, 0.5, false);
  w.canvas().text({e.x() - 288, e.y()},
                  "Destroy all enemies to secure the area.\nEnemies include weapon placements, soldiers\n"
                  "and tanks. Good luck commander.",
                  {eng::Font::F3, eng::kWhite, 1, eng::HAlign::Left, eng::VAlign::Middle});
}

void engage_tap(World& w, Entity& self) {
  w.audio().play("sndButtonPress", false);
  w.activate_all();
  w.for_each(w.kind("oNewLevel"), [&](Entity& b) { w.remove(b); });
  w.remove(self);
}

void engage_draw(World& w, Entity& e) {
  w.draw_self(e);
  w.canvas().text(e.pos(), "ENGAGE", centred(eng::Font::F0, eng::kBlack));
}

void victory_create(World& w, Entity& self) {
  Campaign& c = campaign(w);
  c.level += 1;
  c.funds += 100;
  c.spins += 1;
  self.num("bonus"_f) = 250 * bonus_level(c);
  c.score += self.num("bonus"_f);
  w.audio().play("sndWinLevel", false);
  self.arm(0, 450);
}

void victory_timer(World& w, Entity&) {
  save_campaign(w);
  w.audio().stop_all();
  w.audio().play("sndTitleMusic", true);
  submit_score(w);
  w.goto_scene("rBuy");
}

void victory_draw(World& w, Entity& e) {
  eng::Canvas& g = w.canvas();
  const double x = e.x(), y = e.y();
  g.round_rect({x - 256, y - 112, x + 256, y + 112}, 40, eng::kBlack, 0.6, false);
  g.text({x, y - 32}, "GREAT JOB! AREA SECURED!", centred(eng::Font::F0, eng::kYellow));
  g.text({x, y}, "Bonus Points + " + eng::number_text(e.num("bonus"_f)), centred(eng::Font::F4, eng::kGreen));
  g.sprite({w.sprite("sWarFunds"), 0, {x - 192, y + 64}});
  g.text({x - 128, y + 64}, "+ 100", centred(eng::Font::F4, eng::kGreen));
  g.sprite({w.sprite("sWheelSm"), 0, {x + 128, y + 64}});
  g.text({x + 192, y + 64}, "+ 1", centred(eng::Font::F4, eng::kGreen));
}

void game_over_create(World&, Entity& self) {
  self.set_pos(W / 2, H / 2 - 64);
  self.arm(0, 240);
}

void game_over_timer(World& w, Entity&) {
  save_campaign(w);
  submit_score(w);
  w.restart_game();
}

void game_over_draw(World& w, Entity& e) {
  w.canvas().round_rect({e.x() - 120, e.y() - 24, e.x() + 120, e.y() + 24}, 12, eng::kBlack, 0.5, false);
  w.canvas().text(e.pos(), "Game Over", centred(eng::Font::F0, eng::kYellow));
}

}  // namespace

void register_level_banners(World& w) {
  w.define(eng::Kind("oNewLevel")
               .on_create([](World&, Entity& e) { e.arm(0, 120); })
               .on_timer(0,
                         [](World& ww, Entity& e) {
                           if (ww.audio().playing("sndTitleMusic")) ww.audio().stop("sndTitleMusic");
                           ww.remove(e);
                         })
               .on_gui_draw(briefing_draw));
  w.define(eng::Kind("oEngageButton")
               .sprite("sEngageButton")
               .on_create([](World&, Entity& e) {
                 e.set_frame_speed(0.35);
                 e.frame = 2;
               })
               .on_tap(engage_tap)
               .on_draw(engage_draw));
  w.define(eng::Kind("oNextLevel")
               .shown_field("bonus", 0.0)
               .on_create(victory_create)
               .on_timer(0, victory_timer)
               .on_gui_draw(victory_draw));
  w.define(eng::Kind("oGameOver")
               .on_create(game_over_create)
               .on_timer(0, game_over_timer)
               .on_gui_draw(game_over_draw));
}

}  // namespace game
