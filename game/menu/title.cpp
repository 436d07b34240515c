#include "game/menu/title.hpp"

#include "engine/keys.hpp"
#include "game/services/store_page.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/game_state.hpp"
#include "game/state/kinds.hpp"
#include "game/state/roles.hpp"
#include "game/ui/focus_buttons.hpp"
#include "steelfront/version.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::World;

// `count` for each 1280 units of width, over all that the widest screen shows, whatever the
// screen now: the forest is the same on every screen, and reaches the edges of each.
void plant(World& w, GameKind kind, int count, double depth) {
  const eng::Rect reach = w.scene_reach();
  const auto total = static_cast<int>(count * reach.width() / eng::kGuiWidth);
  for (int i = 0; i < total; ++i) {
    // One after the other: the order of a call's arguments differs between compilers.
    const double x = w.rng().random_range(reach.left, reach.right);
    const double y = w.rng().random_range(reach.top, reach.bottom);
    w.create(kind, x, y, depth);
  }
}

// The cannon beside the title goes off when this runs out.
constexpr int kFlashTimer = 0;

void title_create(World& w, Entity& self) {
  start_up(w);
  self.set_frame_speed(0);
  plant(w, oShrubs, 1200, 2);
  plant(w, oRocks, 900, 2);
  plant(w, oTree, 340, 1);
  self.arm(kFlashTimer, 30);
}

// One second in, a cannon goes off beside the title.
void title_flash(World& w, Entity&) {
  w.effects().burst(eng::EffectKind::Smoke, eng::EffectSize::Large, {522, 255}, eng::kBlack);
  w.effects().burst(eng::EffectKind::Explosion, eng::EffectSize::Small, {522, 255}, eng::kOrange);
  w.audio().play(sndTankShot, false);
}

void title_draw(World& w, Entity& e) {
  w.canvas().sprite({e.sprite(), 0, {e.x() + 4, e.y() - 4}, 1, 1, 0, eng::kBlack, 0.5});
  w.draw_self(e);
  w.canvas().text({64, eng::kGuiHeight - 32}, version_label(),
                  eng::centred(eng::Font::F2, eng::kWhite));
}

// The menu buttons' roles, in the order of their names in the scene files.
enum class Menu { Start, Credits, Exit, MoreGames, None };

Menu menu_of(const Entity& b) { return role_of<Menu>(b).value_or(Menu::None); }

void menu_tap(World& w, Entity& self) {
  w.audio().play(sndButtonPress, false);
  switch (menu_of(self)) {
    case Menu::Start:
      w.goto_next_scene();
      break;
    case Menu::Credits:
      w.goto_scene("rCredits");
      break;
    case Menu::Exit:
      save_campaign(w);
      if (state(w).can_end_program) {
        w.end_game();
      } else {
        w.restart_game();
      }
      break;
    case Menu::MoreGames:
      open_store_page(w);
      break;
    case Menu::None:
      break;
  }
}

void menu_draw(World& w, Entity& e) {
  w.draw_self(e);
  const auto silver = eng::centred(eng::Font::F0, eng::kSilver);
  switch (menu_of(e)) {
    case Menu::Start:
      w.canvas().text(e.pos(), "START", silver);
      break;
    case Menu::Credits:
      w.canvas().text(e.pos(), "CREDITS", silver);
      break;
    case Menu::Exit:
      w.canvas().text(e.pos(), "EXIT", silver);
      break;
    case Menu::MoreGames:
      w.canvas().text(e.pos(), "MORE GAMES", eng::centred(eng::Font::F3, eng::kGreen));
      break;
    case Menu::None:
      break;
  }
}

}  // namespace

std::string version_label() { return std::string("v") + steelfront::kVersion; }

void register_title(World& w) {
  w.define(eng::Kind(oTitle)
               .sprite(sTitle)
               .shown_timers()
               .on_create(title_create)
               .on_timer(kFlashTimer, title_flash)
               .on_key_pressed(eng::key::R, [](World& ww, Entity&) { ww.restart_game(); })
               .on_draw(title_draw));
  w.define(
      eng::Kind(oMenuButton)
          .sprite(sMenuButton)
          .roles({"start", "credits", "exit", "more-games"})
          .on_create([](World&, Entity& e) { e.set_frame_speed(0); })
          .on_tap(menu_tap)
          .on_focus(own_button([](World&, const Entity& e) { return menu_of(e) == Menu::Start; }))
          .on_draw(menu_draw));
}

}  // namespace game
