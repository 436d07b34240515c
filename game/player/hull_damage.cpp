// Enemy fire against the player's tank. The armor is one pool with no hit zones; an open
// observation hatch makes every hit cost a fixed extra. A hit that leaves no armor destroys the
// tank, and so does every later hit on the wreck: fire already in flight still lands.
#include "game/player/hull_damage.hpp"

#include <array>

#include "engine/world.hpp"
#include "game/game_state.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::World;
using namespace eng::literals;

// What one projectile costs. Shots from the enemy turrets, the heavy bunker and the anti-tank
// gun carry their shooter's damage; the infantry's and the bunkers' cost a fixed amount.
struct Hit {
  const char* kind;
  bool carries_damage;
  double armor;  // the fixed cost, where the shot carries none
  double hatch_extra;
};

constexpr std::array<Hit, 8> kHits{{
    {"oRifleBullet1", false, 1, 1},
    {"oBazookaBullet", false, 6, 6},
    {"oBunkerMG", false, 2, 2},
    {"oAiHeavyMG", true, 0, 2},
    {"oAiTurretBullet1", true, 0, 4},
    {"oAiTurretBullet2", true, 0, 6},
    {"oAiTurretBullet3", true, 0, 8},
    {"oAiTankTwinMg", true, 0, 2},
}};

constexpr double kGrenadeLoss = 4;

bool hatch_open(World& w, Entity& hull) {
  const Entity* turret = w.get(hull.ref("turret"_f));
  return turret && turret->num("observe"_f) == 1;
}

double armor_cost(const Hit& h, const Entity& shot) {
  if (!h.carries_damage) return h.armor;
  // A shot whose shooter handed it nothing (the field starts at -1 until the shooter sets it)
  // costs nothing but the hatch extra.
  const double damage = shot.has("damage"_f) ? shot.num("damage"_f) : -1;
  return damage >= 0 ? damage : 0;
}

void puff(World& w, eng::Vec2 at) {
  w.effects().burst(eng::EffectKind::Smoke, eng::EffectSize::Medium, at, eng::kGrey);
}

void lose_tank(World& w, Entity& hull, eng::Vec2 impact) {
  campaign(w).stat[0] = 0;
  w.effects().burst(eng::EffectKind::Explosion, eng::EffectSize::Medium, impact, eng::kOrange);
  w.audio().play("sndBunkerExplosion", false);
  w.effects().burst(eng::EffectKind::Explosion, eng::EffectSize::Medium, hull.pos(), eng::kOrange);
  const long long pieces = w.rng().irandom_range(1, 6);
  for (long long i = 0; i < pieces; ++i) {
    const double x = hull.x() + w.rng().random_range(-24, 24);
    const double y = hull.y() + w.rng().random_range(-24, 24);
    w.create("oStructureHit", x, y, -2.0);
  }
  hull.tint = eng::kDarkGrey;
  if (Entity* turret = w.get(hull.ref("turret"_f))) w.remove(*turret);
  for (int i = 0; i < 10; ++i) w.create("oFragments", hull.x(), hull.y(), 0.0);
  hull.arm(1, static_cast<int>(w.rng().irandom_range(4, 30)));
  w.create("oGameOver", eng::kGuiWidth / 2, eng::kGuiHeight / 2 - 64, 0.0);
  hull.set_speed(0);
}

void projectile_hit(World& w, Entity& hull, Entity& shot, const Hit& h) {
  double& armor = campaign(w).stat[0];
  const eng::Vec2 impact = shot.pos();
  if (armor > 0) {
    puff(w, impact);
    armor -= armor_cost(h, shot);
    if (hatch_open(w, hull)) armor -= h.hatch_extra;
  }
  if (armor <= 0) lose_tank(w, hull, impact);
  w.remove(shot);
}

// A grenade blast hurts once, however long it lies on the tank, and even a wreck.
void grenade_blast(World& w, Entity& hull, Entity& blast) {
  if (!blast.has("explode"_f) || blast.num("explode"_f) != 0) return;
  blast.num("explode"_f) = 1;
  double& armor = campaign(w).stat[0];
  armor -= kGrenadeLoss;
  if (hatch_open(w, hull)) armor -= kGrenadeLoss;
  if (armor <= 0) lose_tank(w, hull, blast.pos());
}

// Rounds of the enemy tank's own machine gun only glance off.
void glancing_round(World& w, Entity& hull, Entity& round) {
  puff(w, hull.pos());
  w.remove(round);
}

}  // namespace

eng::Kind& add_damage_rules(eng::Kind& hull) {
  for (const Hit& h : kHits)
    hull.on_contact(
        h.kind, [h](World& w, Entity& self, Entity& shot) { projectile_hit(w, self, shot, h); });
  hull.on_contact("oAiTankMg", glancing_round);
  hull.on_contact("oGrenadeExplode", grenade_blast);
  return hull;
}

}  // namespace game
