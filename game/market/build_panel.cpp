#include "game/market/build_panel.hpp"

#include "engine/reals.hpp"
#include "game/market/market_draw.hpp"
#include "game/overlay/freeze.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/game_state.hpp"
#include "game/state/kinds.hpp"
#include "game/ui/focus_buttons.hpp"
#include "game/ui/panel_look.hpp"
#include "game/ui/shown_place.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::Vec2;
using eng::World;

constexpr Vec2 kScreenCentre{eng::kGuiWidth / 2, eng::kGuiHeight / 2};

void remove_all(World& w, GameKind kind) {
  w.for_each(kind, [&](Entity& e) { w.remove(e); });
}

// ---- Build notice ----

// The notice's text keeps left of its button (where scripts and recordings tap it), which
// stands in the panel's right end with its label under it.
constexpr double kNoticeLeft = 416, kNoticeRight = 400, kButtonRight = 320;

void notice_create(World& w, Entity& self) {
  self.depth = -1;
  self.set_pos(kScreenCentre);
  hide_catalogue(w);
  w.create(oBuildTankButton, self.x() + kButtonRight, self.y(), -1.0);
}

// A player without a tank (none built yet, or the last one lost) is told so below the notice,
// which speaks of a current tank.
void notice_draw(World& w, Entity& e) {
  const bool no_tank = eng::real_le(campaign(w).stat[Stat::Armor], 0);
  w.canvas().round_rect(
      {e.x() - kNoticeLeft, e.y() - 80, e.x() + kNoticeRight, e.y() + (no_tank ? 128 : 80)}, 16,
      eng::kBlack, 0.5, false);
  w.canvas().text(
      {e.x() - kNoticeLeft + 32, e.y()},
      "Building a new tank will replace your current tank.\nYou can still browse the shop, "
      "however if you select\na new tank body or turret, your current one will\nbe replaced.",
      {eng::Font::F4, eng::kWhite, 1, eng::HAlign::Left, eng::VAlign::Middle});
  if (no_tank)
    w.canvas().text({e.x() - kNoticeLeft + 32, e.y() + 104},
                    "You have no tank: choose a body and a turret.",
                    {eng::Font::F4, eng::kYellow, 1, eng::HAlign::Left, eng::VAlign::Middle});
}

void uncover_tap(World& w, Entity& self) {
  button_sound(w);
  show_catalogue(w);
  // The button and the notice are put to sleep, not removed, so activate_all in back_tap brings
  // them back.
  w.deactivate(self);
  w.for_each(oBuildTankMessage, [&](Entity& n) { w.deactivate(n); });
}

// ---- BEGIN and its notice ----

void begin_tap(World& w, Entity&) {
  button_sound(w);
  if (campaign(w).stat[Stat::Armor] <= 0) {
    // The old notice goes first, so repeated taps leave one notice with a fresh timer instead of a
    // stack.
    remove_all(w, oNoArmor);
    w.create(oNoArmor, kScreenCentre.x, kScreenCentre.y, -10.0);
    return;
  }
  w.goto_next_scene();
}

void labelled_draw(World& w, Entity& e, const char* label) {
  w.draw_self(e);
  w.canvas().text(e.pos(), label, eng::centred(eng::Font::F0, eng::kBlack));
}

// The catalogue's button says what it opens, and its label takes a tap as the icon does.
eng::Rect build_label(const Entity& e) { return {e.x() - 64, e.y() + 44, e.x() + 64, e.y() + 80}; }

void build_button_draw(World& w, Entity& e) {
  w.draw_self(e);
  w.canvas().text({e.x(), e.y() + 62}, "BUILD", eng::centred(eng::Font::F0, eng::kYellow));
}

// BEGIN is dimmed while there is no tank to begin with (a tap still says why), and lit when
// it is the step in hand.
void begin_draw(World& w, Entity& e) {
  const bool no_tank = campaign(w).stat[Stat::Armor] <= 0;
  const double alpha = no_tank ? 0.45 : 1;
  w.canvas().sprite(
      {e.sprite(), e.frame, e.pos(), e.xscale(), e.yscale(), e.angle(), e.tint, alpha});
  w.canvas().text(e.pos(), "BEGIN", eng::centred(eng::Font::F0, eng::kBlack, alpha));
  if (build_step(w) == BuildStep::Begin) draw_step_rim(w, e.box(), 12);
}

void no_armor_draw(World& w, Entity& e) {
  w.canvas().round_rect({e.x() - 288, e.y() - 80, e.x() + 288, e.y()}, 12, eng::kBlack, 0.7, false);
  w.canvas().text({e.x(), e.y() - 40}, "No armor! Select a new body or purchase\nmore armor.",
                  eng::centred(eng::Font::F2, eng::kYellow));
}

// ---- Build panel ----

void panel_create(World& w, Entity& self) {
  self.set_pos(w.scene_width() / 2, w.scene_height() / 2);
  // Freezing comes before the buttons are made; the other way round it would put them to sleep
  // too.
  freeze_behind(w, self);
  w.create(oStoreBack, self.x() - 364, self.y() + 160, -1.0);
  w.create(oBuyTankButton, self.x() + 320, self.y() + 192, -1.0);
}

void panel_draw(World& w, Entity& e) {
  eng::Canvas& g = w.canvas();
  g.round_rect({e.x() - 400, e.y() - 256, e.x() + 400, e.y() + 256}, 80, eng::kBlack, kPanelAlpha,
               false);
  g.round_rect({0, 0, 680, 48}, 16, eng::kBlack, 0.7, false);
  std::array<Vec2, 6> at;
  for (std::size_t i = 0; i < at.size(); ++i) at[i] = {16.0 + 112 * static_cast<double>(i) + 8, 24};
  draw_stock(w, eng::Font::F1, eng::kYellow, at);
  g.text({e.x(), e.y() - 232}, "TANK BUILD:", eng::centred(eng::Font::F0, eng::kWhite));
}

// ---- Back button of the overlays ----

// Its picture stands a little below and left of its place, clear of the price under the
// supply shop's lower row of tiles; it answers taps on both.
eng::Vec2 back_shown_at(const Entity& e) { return {e.x() - 8, e.y() + 40}; }

void back_tap(World& w, Entity& self) {
  button_sound(w);
  w.activate_all();
  // tile_tap changes the campaign without writing it, so closing the overlay is the save point for
  // those purchases.
  save_campaign(w);
  for (GameKind overlay : {obj_supply_store, oBuySupplies, oTankBuild, oBuyTankButton})
    remove_all(w, overlay);
  // activate_all has also woken the catalogue and any sleeping build notice, so the widgets are
  // hidden again until the notice's button is tapped.
  hide_catalogue(w);
  w.remove(self);
}

}  // namespace

void register_build_panel(World& w) {
  w.define(eng::Kind(oBuildTankMessage).on_create(notice_create).on_draw(notice_draw));
  w.define(eng::Kind(oBuildTankButton)
               .sprite(sBuildTankButton)
               .on_tap(uncover_tap)
               .on_tap_anywhere([](World& ww, Entity& e) {
                 if (!e.box().contains(ww.tap_point()) && build_label(e).contains(ww.tap_point()))
                   uncover_tap(ww, e);
               })
               .on_focus([](World& ww, Entity& e, std::vector<eng::FocusButton>& out) {
                 const eng::Rect label = build_label(e);
                 const eng::Vec2 a = ww.scene_to_gui({label.left, label.top});
                 const eng::Vec2 b = ww.scene_to_gui({label.right, label.bottom});
                 out.push_back({ww.gui_box(e).united({a.x, a.y, b.x, b.y}), 0, true});
               })
               .on_draw(build_button_draw));
  w.define(eng::Kind(oBeginButton)
               .sprite(sBeginButton)
               .on_create([](World&, Entity& e) {
                 e.set_frame_speed(0);
                 e.frame = 2;
               })
               .on_tap(begin_tap)
               .on_focus(own_button(
                   [](World& ww, const Entity&) { return campaign(ww).stat[Stat::Armor] > 0; }))
               .on_draw(begin_draw));
  w.define(eng::Kind(oNoArmor)
               .on_create(lift_notice)
               .on_timer(kNoticeTimer, [](World& ww, Entity& e) { ww.remove(e); })
               .on_gui_draw(no_armor_draw));
  w.define(eng::Kind(oTankBuild)
               .on_create(panel_create)
               .on_draw(panel_draw)
               .on_end_draw([](World& ww, Entity& e) {
                 draw_current_tank(ww, {e.x(), e.y() - 48});
               }));
  w.define(eng::Kind(oBuyTankButton).sprite(sBuyTankButton).on_draw([](World& ww, Entity& e) {
    labelled_draw(ww, e, "BUY\nTANK");
  }));
  w.define(eng::Kind(oStoreBack)
               .sprite(sStoreBack)
               .on_tap(back_tap)
               .on_tap_anywhere([](World& ww, Entity& e) {
                 if (tapped_where_shown(ww, e, back_shown_at(e))) back_tap(ww, e);
               })
               .on_key_pressed(nav::kBack, back_tap)
               .on_focus([](World& ww, Entity& e, std::vector<eng::FocusButton>& out) {
                 out.push_back(shown_button(ww, e, back_shown_at(e)));
               })
               .on_draw([](World& ww, Entity& e) {
                 ww.canvas().sprite({e.sprite(), e.frame, back_shown_at(e)});
               }));
}

}  // namespace game
