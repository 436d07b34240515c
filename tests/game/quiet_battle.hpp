#pragma once
// A battle with nothing on the field but the player's tank and what a test puts there.
#include <initializer_list>
#include <string>

#include "engine/keys.hpp"
#include "game/state/catalogue.hpp"
#include "game_fixture.hpp"

namespace test {

class QuietBattle : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // An enemy with no rules, standing nowhere: the level goes on while it exists.
    world.define(eng::Kind("oTestEnemy").parent(game::oEnemies));
    // A structure and a weapon structure with nothing but their groups' rules.
    world.define(eng::Kind("oTestHouse")
                     .parent(game::oStatics)
                     .sprite("sStructureHole")
                     .shown_field("hp", 10.0));
    world.define(eng::Kind("oTestGun")
                     .parent(game::oWeaponStatics)
                     .sprite("sStructureHole")
                     .shown_field("hp", 10.0));
  }
  // A battle with hull `hull_id` and turret 1, the hull at (1000, 700) facing right, the field
  // cleared of scenery, structures and enemies.
  eng::Entity& quiet_battle(double armor = 24, int hull_id = 1) {
    world.start();
    eng::Rng rng(1);
    game::apply_hull(campaign(), game::hull_entry(hull_id), rng);
    game::apply_turret(campaign(), game::turret_entry(1), rng);
    campaign().stat[game::Stat::Armor] = armor;
    world.enter_scene_now("rLvl1");
    for (game::GameKind k :
         {game::oTree, game::oHedgehog, game::oEnemies, game::oStatics, game::oWeaponStatics,
          game::oBuildBlock, game::oTurret_ai, game::oPlacement, game::oFoundation, game::oTent})
      world.for_each(k, [&](eng::Entity& e) { world.remove(e); });
    world.create("oTestEnemy", 0, 0, 0.0);
    eng::Entity& hull = *first(game::oTank1);
    hull.set_pos(1000, 700);
    hull.set_angle(0);
    first(game::oTurret1)->set_angle(0);
    frames(1);
    return hull;
  }
  // Runs the tank dry through its own rules, for the offer of that kind: the last fuel burnt
  // while moving (oOutOfFuel), or the fire key finding no shells (oOutOfAmmo).
  eng::Entity* run_dry(game::GameKind offer) {
    if (offer == game::oOutOfFuel) {
      campaign().fuel = 1;
      campaign().stat[game::Stat::FuelBurn] = 1;
      first(game::oTank1)->set_speed(1);
      for (int f = 0; f < 200 && !first(game::oOutOfFuel); ++f) frames(1);
    } else {
      campaign().ammo = 0;
      press(eng::key::Space);
    }
    // The offer takes its answer once it has been up half a second.
    if (first(offer)) frames(15);
    return first(offer);
  }
  void press(int code) {
    world.input().key_down(code);
    frames(1);
    world.input().key_up(code);
  }
  void hold(int code, int n) {
    world.input().key_down(code);
    frames(n);
    world.input().key_up(code);
  }
  // How many bursts of this kind, size and colour were made since `from`.
  int bursts(eng::EffectKind kind, eng::EffectSize size, eng::Color colour,
             std::size_t from = 0) const {
    int n = 0;
    for (std::size_t i = from; i < effects.bursts.size(); ++i) {
      const auto& b = effects.bursts[i];
      n += b.kind == kind && b.size == size && b.color == colour;
    }
    return n;
  }
};

}  // namespace test
