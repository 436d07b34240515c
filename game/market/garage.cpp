/*
 * Draws the garage scene and handles the taps that lead into it and back to the market. The header
 * entity draws the shared market header and then a panel about the player's tank, both read afresh
 * from the campaign on every draw. Each bay entity creates its own button when it is made, so a
 * scene needs to place only the bays. Scene changes go by name.
 */
#include "game/market/garage.hpp"

#include <string>

#include "game/market/market_draw.hpp"
#include "game/market/market_roles.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/game_state.hpp"
#include "game/state/kinds.hpp"
#include "game/ui/focus_buttons.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::Vec2;
using eng::World;

// The market's music plays on here, as it does in the market.
void header_create(World& w, Entity&) {
  // Clears only the two type fields; body and turret, which the tank panel reads, stay as they
  // are.
  Campaign& c = campaign(w);
  c.bodytype = {};
  c.turrettype = {};
}

// The player's tank, large, with what it is made of, in the room right of the header; the
// header's counters are its stock.
void your_tank_draw(World& w) {
  eng::Canvas& g = w.canvas();
  constexpr double kLeft = 576, kRight = 1272;
  g.round_rect({kLeft, 8, kRight, 128}, 16, eng::kBlack, 0.5, false);
  const Campaign& c = campaign(w);
  // Text in this style starts at the given x and is centred on the given y, so the y values below
  // are the middles of lines.
  const auto left = [](eng::Font f, eng::Color col) {
    return eng::TextStyle{f, col, 1, eng::HAlign::Left, eng::VAlign::Middle};
  };
  g.text({kLeft + 200, 34}, "YOUR TANK", left(eng::Font::F0, eng::kCyan));
  // Armor decides whether there is a tank, so a hull still recorded in the campaign is not drawn
  // once armor is 0.
  if (c.stat[Stat::Armor] <= 0) {
    g.text({kLeft + 200, 72}, "You have no tank: build one in the market.",
           left(eng::Font::F2, eng::kYellow));
  } else {
    draw_current_tank(w, {kLeft + 96, 68}, 2);
    // Starting from a std::string makes each + join text.
    g.text({kLeft + 200, 72},
           std::string("Body: ") + hull_title(c.body) + "   Turret: " + turret_title(c.turret),
           left(eng::Font::F2, eng::kWhite));
  }
  g.text({kLeft + 200, 104}, "The parking bays are empty.", left(eng::Font::F2, eng::kSilver));
}

void header_draw(World& w, Entity& e) {
  draw_header(w, e.pos(), "GARAGE");
  your_tank_draw(w);
}

// Roles index the table from 0, so role 2 gives "PARKING 3". A bay without a role gets null, which
// the caller must test before drawing; any other role has to lie within 0 to 5.
const char* bay_title(const Entity& bay) {
  static constexpr const char* kTitles[] = {"PARKING 1", "PARKING 2", "PARKING 3",
                                            "PARKING 4", "PARKING 5", "PARKING 6"};
  return bay.role() == eng::kNoRole ? nullptr : kTitles[bay.role()];
}

// The bay's position is 20 below the top of its box, level with the title; x + 128 is the middle
// of the 256 width.
void bay_draw(World& w, Entity& e) {
  w.canvas().round_rect({e.x(), e.y() - 20, e.x() + 256, e.y() + 256}, 16, eng::kBlack, 0.5, false);
  if (const char* title = bay_title(e))
    w.canvas().text({e.x() + 128, e.y()}, title, eng::centred(eng::Font::F0, eng::kCyan));
  w.canvas().text({e.x() + 128, e.y() + 110}, "Empty", eng::centred(eng::Font::F2, eng::kSilver));
}

void bay_button_draw(World& w, Entity& e) {
  w.draw_self(e);
  w.canvas().text(e.pos(), "PARK", eng::centred(eng::Font::F0, eng::kBlack));
}

void garage_button_draw(World& w, Entity& e) {
  w.draw_self(e);
  w.canvas().text({e.x(), e.y() + 44}, "GARAGE", eng::centred(eng::Font::F2, eng::kWhite));
}

}  // namespace

void register_garage(World& w) {
  w.define(
      eng::Kind(oGarageGui).shown_field("page", 0.0).on_create(header_create).on_draw(header_draw));
  w.define(eng::Kind(oGarageBox)
               .roles(kBayRoleNames)
               .on_create([](World& ww, Entity& e) {
                 // Centred across the bay and 32 above the bottom edge of its box, which ends at y
                 // + 256.
                 ww.create(o128x64_garage, e.x() + 128, e.y() + 224, -1.0);
               })
               .on_draw(bay_draw));
  w.define(eng::Kind(o128x64_garage)
               .sprite("s128x64")
               .on_create([](World&, Entity& e) { e.set_frame_speed(0); })
               .on_tap([](World& ww, Entity&) { button_sound(ww); })
               .on_draw(bay_button_draw));
  w.define(eng::Kind(oTankGarageButton)
               .sprite(sTankGarageButton)
               .on_create([](World&, Entity& e) { e.depth = -1; })
               .on_tap([](World& ww, Entity&) {
                 button_sound(ww);
                 // Named outright because the scene after the market in kSceneOrder is rLvl1, not
                 // the garage.
                 ww.goto_scene("rGarage");
               })
               .on_draw(garage_button_draw));
  // One handler serves both the tap and the back key, so the two cannot drift apart. It names
  // rBuy, since the next scene in order would be rCredits.
  const eng::Handler back = [](World& ww, Entity&) {
    button_sound(ww);
    ww.goto_scene("rBuy");
  };
  w.define(eng::Kind(oGarageBack)
               .sprite(sGarageBack)
               .on_tap(back)
               .on_key_pressed(nav::kBack, back)
               .on_focus(own_button(always_first)));
}

}  // namespace game
