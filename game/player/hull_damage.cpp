// Enemy fire against the player's tank. The armor is one pool with no hit zones; an open
// observation hatch makes every hit cost a fixed extra. A hit that leaves no armor destroys the
// tank, and so does every later hit on the wreck: fire already in flight still lands.
#include "game/player/hull_damage.hpp"

#include <algorithm>

#include "engine/world.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/game_state.hpp"
#include "game/state/kinds.hpp"
#include "game/world/debris.hpp"
#include "game/world/shot_families.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::World;
using namespace eng::literals;

bool hatch_open(World& w, Entity& hull) {
  const Entity* turret = w.get(hull.ref("turret"_f));
  return turret && turret->num("observe"_f) == 1;
}

double armor_cost(const EnemyHit& h, const Entity& shot) {
  if (h.strike != EnemyStrike::Carried) return h.cost;
  // A shot whose shooter handed it nothing (the field starts at -1 until the shooter sets it)
  // costs nothing but the hatch extra.
  const double damage = shot.has("damage"_f) ? shot.num("damage"_f) : -1;
  return damage >= 0 ? damage : 0;
}

// What a hit took off a standing tank, kept by who fired it for the summary of the run.
void count_armor_lost(World& w, const EnemyHit& h, double lost) {
  RunCounts& run = campaign(w).this_run;
  run.armor_lost += lost;
  if (h.infantry) run.armor_to_soldiers += lost;
}

// Takes a hit's cost off the armor, and the hatch's extra while it is open; counts what a
// standing tank lost.
void take_hit(World& w, Entity& hull, const EnemyHit& h, double cost) {
  double& armor = campaign(w).stat[Stat::Armor];
  const bool extra = hatch_open(w, hull);
  if (armor > 0) count_armor_lost(w, h, cost + (extra ? h.hatch_extra : 0));
  armor -= cost;
  if (extra) armor -= h.hatch_extra;
}

void puff(World& w, eng::Vec2 at) { smoke(w, at, eng::EffectSize::Medium, eng::kGrey); }

void lose_tank(World& w, Entity& hull, eng::Vec2 impact) {
  campaign(w).stat[Stat::Armor] = 0;
  explosion(w, impact);
  w.audio().play(sndBunkerExplosion, false);
  explosion(w, hull.pos());
  hit_marks(w, hull.pos(), 24, w.rng().irandom_range(1, 6), -2);
  hull.tint = eng::kDarkGrey;
  if (Entity* turret = w.get(hull.ref("turret"_f))) w.remove(*turret);
  fragments(w, hull.pos(), 10);
  hull.arm(kWreckSmokeTimer, static_cast<int>(w.rng().irandom_range(4, 30)));
  w.create(oGameOver, eng::kGuiWidth / 2, eng::kGuiHeight / 2 - 64, 0.0);
  hull.set_speed(0);
  vibrate(w, 1, 600);
}

void projectile_hit(World& w, Entity& hull, Entity& shot, const EnemyHit& h) {
  double& armor = campaign(w).stat[Stat::Armor];
  const eng::Vec2 impact = shot.pos();
  if (armor > 0) {
    puff(w, impact);
    const double cost = armor_cost(h, shot);
    // A shell's blow is felt harder and longer than a bullet's.
    vibrate(w, std::clamp(cost / 8, 0.25, 1.0),
            static_cast<int>(std::clamp(60 + 20 * cost, 60.0, 260.0)));
    take_hit(w, hull, h, cost);
  }
  if (armor <= 0) lose_tank(w, hull, impact);
  w.remove(shot);
}

// A grenade blast hurts once, however long it lies on the tank, and even a wreck.
void grenade_blast(World& w, Entity& hull, Entity& blast, const EnemyHit& h) {
  if (!blast.has("explode"_f) || blast.num("explode"_f) != 0) return;
  blast.num("explode"_f) = 1;
  take_hit(w, hull, h, h.cost);
  if (campaign(w).stat[Stat::Armor] <= 0) lose_tank(w, hull, blast.pos());
}

// Rounds of the enemy tank's own machine gun only glance off.
void glancing_round(World& w, Entity& hull, Entity& round) {
  puff(w, hull.pos());
  w.remove(round);
}

void enemy_fire_hit(World& w, Entity& hull, Entity& fire) {
  const EnemyHit h = enemy_hit_of(fire);
  switch (h.strike) {
    case EnemyStrike::Carried:
    case EnemyStrike::Fixed:
      projectile_hit(w, hull, fire, h);
      return;
    case EnemyStrike::Glancing:
      glancing_round(w, hull, fire);
      return;
    case EnemyStrike::Burst:
      grenade_blast(w, hull, fire, h);
      return;
  }
}

}  // namespace

eng::Kind& add_damage_rules(eng::Kind& hull) {
  return hull.on_contact(oEnemyShots, enemy_fire_hit);
}

}  // namespace game
