/*
 * Turns what lies on the battlefield into gains for the campaign: touching a crate, star or coin
 * adds to the Campaign, plays a sound and removes the object. Crates answer to the tank and to
 * oPlayerSoldier alike, stars and coins to the tank. Coins can arrive as a pile from a spawner,
 * which makes them in its own create handler and then removes itself.
 */
#include "game/battle/pickups.hpp"

#include "game/state/asset_names.hpp"
#include "game/state/game_state.hpp"
#include "game/state/kinds.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::World;

// What a crate holds, by its frame: armor, shells, machine-gun rounds, fuel.
void add_crate_content(Campaign& c, int frame) {
  // Any frame other than 0, 1 or 2 pays out fuel, so a new sort of crate needs its own case here.
  switch (frame) {
    case 0:
      c.stat[Stat::Armor] += 10;
      break;
    case 1:
      c.ammo += 20;
      break;
    case 2:
      c.mgrnds += 40;
      break;
    default:
      c.fuel += 25;
      break;
  }
}

void collect_crate(World& w, Entity& crate, Entity&) {
  w.audio().play(sndPickups, false);
  add_crate_content(campaign(w), static_cast<int>(crate.frame));
  w.remove(crate);
}

void crate_draw(World& w, Entity& e) { w.draw_self_with_shadow(e, 2); }

void collect_star(World& w, Entity& star, Entity&) {
  Campaign& c = campaign(w);
  gain(c, c.stars, 1);
  w.audio().play(sndStarPickup, false);
  w.remove(star);
}

void collect_coin(World& w, Entity& coin, Entity&) {
  Campaign& c = campaign(w);
  gain(c, c.funds, 10);
  w.audio().play(sndStarPickup, false);
  w.remove(coin);
}

// A pile of 1 to 10 coins, each a little below the one before.
void spill_coins(World& w, Entity& self) {
  const long long n = w.rng().irandom_range(1, 10);
  // Counting from 1 puts the first coin already below the spawner: a pile of 3 lies at y + 2, y +
  // 4 and y + 6.
  for (long long i = 1; i <= n; ++i)
    w.create(oWarFunds, self.x(), self.y() + 2.0 * static_cast<double>(i), -2.0);
  w.remove(self);
}

}  // namespace

void register_pickups(World& w) {
  w.define(eng::Kind(oPickUps)
               .sprite(sPickUps)
               .on_create([](World& ww, Entity& e) {
                 // The frame is the crate's content, so it must not animate: collect_crate reads
                 // it back on contact.
                 e.set_frame_speed(0);
                 e.frame = static_cast<double>(ww.rng().irandom(3));
               })
               .on_contact(oTank1, collect_crate)
               .on_contact(oPlayerSoldier, collect_crate)
               .on_draw(crate_draw));
  w.define(eng::Kind(oStar)
               .sprite(sStar)
               .depth(-1)
               .on_create([](World&, Entity& e) { e.set_frame_speed(0.5); })
               .on_contact(oTank1, collect_star));
  w.define(eng::Kind(oSpawnFunds).on_create(spill_coins));
  w.define(eng::Kind(oWarFunds).sprite(sWarFunds).on_contact(oTank1, collect_coin));
}

}  // namespace game
