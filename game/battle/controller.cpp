#include "game/battle/controller.hpp"

#include <array>
#include <utility>
#include <vector>

#include "game/battle/hints.hpp"
#include "game/battle/hud.hpp"
#include "game/battle/pause.hpp"
#include "game/battle/touch_keys.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/game_state.hpp"
#include "game/state/kinds.hpp"
#include "game/world/scenery.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::World;
namespace key = eng::key;

constexpr double W = eng::kGuiWidth, H = eng::kGuiHeight;
constexpr double kRoadY = 1056;
// Once a second it looks whether any enemy is left; once none is, the victory banner follows;
// once, early on, it counts the enemies for the tally; on the first frame, once the layout's
// buildings stand and before the first cull, it clears the scenery off them.
enum ControllerTimer { kCompletionTimer, kVictoryTimer, kTallyTimer, kSettleTimer };

// The scenery the controller keeps active only inside the view.
constexpr std::array<GameKind, 6> kCulled{oHedgehogDown, oHedgehog, oTree,
                                          oRocks,        oShrubs,   oTreeDown};

// The hull starts 256 from either end of the road. At the right end hull and turrets are each
// turned by 180, as they are separate entities.
void place_tank(World& w) {
  const bool right_end = w.rng().irandom(1) == 1;
  Entity& hull = w.create(oTank1, right_end ? w.scene_width() - 256 : 256, kRoadY, -1.0);
  if (!right_end) return;
  hull.set_angle(180);
  w.for_each(oTurret1, [](Entity& t) { t.set_angle(180); });
}

// Named locals fix the order of the two random draws, which call arguments would leave open.
// Nothing tests what already stands there, so pieces may overlap.
void scatter(World& w, GameKind kind, int count, double depth) {
  for (int i = 0; i < count; ++i) {
    const double x = w.rng().random_range(0, w.scene_width());
    const double y = w.rng().random_range(0, w.scene_height());
    w.create(kind, x, y, depth);
  }
}

// The camera keeps the tank in the middle of what the HUD band leaves clear, so that the band
// hides no more of the field above the tank than the bottom edge does below it.
void keep_band_clear(World& w, const Entity& self) { w.cover_view_top(hud_band_bottom(w, self)); }

void controller_create(World& w, Entity& self) {
  register_touch_keys(w);
  state(w).hud = {};
  keep_band_clear(w, self);
  place_tank(w);
  for (int k = 0; k <= 40; ++k) w.create(oDirtRoad, 32 + 96.0 * k, kRoadY, 4.0);
  scatter(w, oShrubs, 3000, 3);
  scatter(w, oRocks, 1000, 3);
  scatter(w, oTree, 600, -3);
  w.create(oNewLevel, W / 2, H / 2, 0.0);
  begin_hints(w);
  self.arm(kCompletionTimer, 30);
  self.arm(kTallyTimer, 15);
  self.arm(kSettleTimer, 1);
}

// Disarming the check matters: repeated every 30 steps, it would set the victory timer back to 90
// each time and the banner would never come.
void completion_check(World& w, Entity& self) {
  if (!w.exists(oEnemies) && !w.exists(oWeaponStatics)) {
    self.arm(kVictoryTimer, 90);
    self.arm(kCompletionTimer, -1);
  } else {
    self.arm(kCompletionTimer, 30);
  }
}

// Adds to the campaign's total, so it must run just once a level; the timer is not armed again.
void enemy_tally(World& w, Entity&) { campaign(w).enemies += enemies_on_field(w); }

// The list is static because this runs on every update.
void cull_scenery(World& w) {
  static const std::vector<eng::KindId> kinds(kCulled.begin(), kCulled.end());
  w.keep_active_inside(kinds, w.view().rect());
}

void controller_update(World& w, Entity& self) {
  keep_band_clear(w, self);
  cull_scenery(w);
  keep_battle_on_focus_loss(w, true);
}

void pause_key(World& w, Entity&) {
  w.audio().play(sndButtonPress, false);
  pause_battle(w);
}

}  // namespace

void save_and_restart(World& w) {
  save_campaign(w);
  w.restart_game();
}

double enemies_on_field(World& w) { return w.count(oEnemies) + w.count(oWeaponStatics); }

void register_controller(World& w) {
  eng::Kind k(oController);
  k.shown_timers()
      .on_create(controller_create)
      .on_timer(kCompletionTimer, completion_check)
      .on_timer(kVictoryTimer,
                [](World& ww, Entity&) { ww.create(oNextLevel, W / 2, H / 2 - 64, 0.0); })
      .on_timer(kTallyTimer, enemy_tally)
      .on_timer(kSettleTimer, [](World& ww, Entity&) { clear_scenery_off_buildings(ww); })
      .on_update(controller_update)
      .on_key_pressed(act(Action::Pause), pause_key)
      .on_gui_draw([](World& ww, Entity& e) { draw_hud(ww, e); });
  for (int code : {key::R, key::Esc, key::Backspace})
    k.on_key_pressed(code, [](World& ww, Entity&) { save_and_restart(ww); });
  w.define(std::move(k));
}

}  // namespace game
