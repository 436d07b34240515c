#include "game/battle/controller.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "engine/reals.hpp"
#include "game/game_state.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::World;
namespace key = eng::key;

constexpr double W = eng::kGuiWidth, H = eng::kGuiHeight;
constexpr double kRoadY = 1056;

// The eleven on-screen keys, 96 units square, in the order they are registered.
struct TouchKey {
  int code;
  double left, top;
};
constexpr std::array<TouchKey, 11> kTouchKeys{{
    {key::W, 96, H - 288},
    {key::S, 96, H - 96},
    {key::A, 0, H - 192},
    {key::D, 192, H - 192},
    {key::Q, 96, H - 192},
    {key::T, W - 288, H - 96},
    {key::Left, W - 288, H - 192},
    {key::Right, W - 96, H - 192},
    {key::Space, W - 192, H - 192},
    {key::M, W - 192, H - 96},
    {key::O, W - 96, H - 96},
}};

// The scenery the controller keeps active only inside the view.
constexpr std::array<const char*, 6> kCulled{"oHedgehogDown", "oHedgehog", "oTree",
                                             "oRocks",        "oShrubs",   "oTreeDown"};

void place_tank(World& w) {
  const bool right_end = w.rng().irandom(1) == 1;
  Entity& hull = w.create("oTank1", right_end ? w.scene_width() - 256 : 256, kRoadY, -1.0);
  if (!right_end) return;
  hull.set_angle(180);
  w.for_each(w.kind("oTurret1"), [](Entity& t) { t.set_angle(180); });
}

void scatter(World& w, const char* kind, int count, double depth) {
  for (int i = 0; i < count; ++i) {
    const double x = w.rng().random_range(0, w.scene_width());
    const double y = w.rng().random_range(0, w.scene_height());
    w.create(kind, x, y, depth);
  }
}

void controller_create(World& w, Entity& self) {
  for (const TouchKey& k : kTouchKeys)
    w.input().add_touch_key({k.left, k.top, k.left + 96, k.top + 96}, k.code);
  place_tank(w);
  for (int k = 0; k <= 40; ++k) w.create("oDirtRoad", 32 + 96.0 * k, kRoadY, 4.0);
  scatter(w, "oShrubs", 3000, 3);
  scatter(w, "oRocks", 1000, 3);
  scatter(w, "oTree", 600, -3);
  w.create("oNewLevel", W / 2, H / 2, 0.0);
  self.arm(0, 30);
  self.arm(2, 15);
}

void completion_check(World& w, Entity& self) {
  if (!w.exists(w.kind("oEnemies")) && !w.exists(w.kind("oWeaponStatics"))) {
    self.arm(1, 90);
    self.arm(0, -1);
  } else {
    self.arm(0, 30);
  }
}

// Soldiers, enemy tanks and weapon placements standing now.
double enemies_on_field(World& w) {
  return w.count(w.kind("oSoldier1")) + w.count(w.kind("oTank_ai")) + w.count(w.kind("oWeaponStatics"));
}

void enemy_tally(World& w, Entity&) { campaign(w).enemies += enemies_on_field(w); }

void cull_scenery(World& w, Entity&) {
  for (const char* k : kCulled) w.deactivate_kind(w.kind(k));
  w.activate_inside(w.view().rect());
}

void save_and_restart(World& w, Entity&) {
  save_campaign(w);
  w.restart_game();
}

void draw_hud(World& w, Entity& self) {
  const Campaign& c = campaign(w);
  eng::Canvas& g = w.canvas();
  using eng::number_text;
  g.rect({0, 0, W, self.y() + 64}, eng::kBlack, 0.5, false);
  // A kill before the tally is first counted takes one off that was never added: the HUD never
  // shows fewer enemies than stand on the field.
  const double enemies = std::max(c.enemies, enemies_on_field(w));
  const std::string line = "Score: " + number_text(c.score) + "    Highscore: " + number_text(c.hiscore) +
                           "    Enemies: " + number_text(enemies) + "    Level: " + number_text(c.level);
  g.text({8, 12}, line, {eng::Font::F1, eng::kWhite, 1, eng::HAlign::Left, eng::VAlign::Middle});
  struct Counter {
    const char* sprite;
    int frame;
    double icon_x, value, value_x;
  };
  const std::array<Counter, 6> counters{{
      {"sStar", 0, 16, c.stars, 40},
      {"sWarFunds", 0, 128, c.funds, 160},
      {"sGui_Icons", 0, 240, c.fuel, 272},
      {"sGui_Icons", 1, 352, c.stat[0], 384},
      {"sGui_Icons", 2, 464, c.mgrnds, 496},
      {"sGui_Icons", 3, 576, c.ammo, 608},
  }};
  const eng::TextStyle value_style{eng::Font::F1, eng::kYellow, 1, eng::HAlign::Left, eng::VAlign::Top};
  for (const Counter& k : counters) {
    g.sprite({w.sprite(k.sprite), double(k.frame), {k.icon_x, 44}});
    g.text({k.value_x, 32}, number_text(k.value), value_style);
  }
  g.sprite({w.sprite("sDpad3"), 0, {0, H - 288}, 1, 1, 0, eng::kWhite, 0.5});
  g.sprite({w.sprite("sDpad96"), 0, {W - 288, H - 192}, 1, 1, 0, eng::kWhite, 0.5});
  g.text({W - 284, H - 92}, number_text(c.trucks), value_style);
}

}  // namespace

void register_controller(World& w) {
  w.define(eng::Kind("oController")
               .shown_timers()
               .on_create(controller_create)
               .on_timer(0, completion_check)
               .on_timer(1, [](World& ww, Entity&) { ww.create("oNextLevel", W / 2, H / 2 - 64, 0.0); })
               .on_timer(2, enemy_tally)
               .on_update(cull_scenery)
               .on_key_pressed(key::R, save_and_restart)
               .on_key_pressed(key::Esc, save_and_restart)
               .on_key_pressed(key::Backspace, save_and_restart)
               .on_gui_draw(draw_hud));
}

}  // namespace game
