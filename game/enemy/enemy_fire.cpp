#include "game/enemy/enemy_fire.hpp"

#include <array>

#include "engine/reals.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/kinds.hpp"
#include "game/world/debris.hpp"
#include "game/world/shot_families.hpp"
#include "game/world/shot_rules.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::World;
using namespace eng::literals;

// What a kind does beyond flying, ending and stopping at structures.
enum Trait : unsigned {
  kFlash = 1,   // smoke and fire where the shell leaves the barrel
  kDamage = 2,  // carries the shooter's `damage`
  kBlocks = 4,  // stopped by the blocks of block buildings
  kTrail = 8,   // one puff of motor smoke just after launch
};

struct EnemyShot {
  GameKind kind;
  const char* sprite;
  const char* sound;
  int lifetime;
  AtStructure stop;
  unsigned traits;
  EnemyHit hit;
};

constexpr unsigned kShell = kFlash | kDamage | kBlocks;
constexpr EnemyStrike kCarried = EnemyStrike::Carried, kFixed = EnemyStrike::Fixed;

// The three enemy shells share one form, so a shell of any turret sounds, flashes, ranges and
// stops the same way. The twin and light machine-gun rounds slip through block buildings. A hit
// on the player's hull costs its armor what the shooter handed the shot or a fixed amount, and
// more with the hatch open; the enemy tank's own machine gun only glances off.
// clang-format off
constexpr std::array<EnemyShot, 9> kShots{{
    {oAiTurretBullet1, sAiTurretBullet1, sndTankShot, 60, AtStructure::Standing, kShell,
     {kCarried, 0, 4}},
    {oAiTurretBullet2, sAiTurretBullet2, sndTankShot, 60, AtStructure::Standing, kShell,
     {kCarried, 0, 6}},
    {oAiTurretBullet3, sAiTurretBullet3, sndTankShot, 60, AtStructure::Standing, kShell,
     {kCarried, 0, 8}},
    {oAiHeavyMG, sAiHeavyMG, snd_heavymg, 75, AtStructure::Any, kDamage | kBlocks,
     {kCarried, 0, 2}},
    {oAiTankTwinMg, sAiTankTwinMg, sndMG, 60, AtStructure::Standing, kDamage,
     {kCarried, 0, 2}},
    {oAiTankMg, sAiTankMg, sndMG, 60, AtStructure::Standing, kDamage,
     {EnemyStrike::Glancing, 0, 0}},
    {oRifleBullet1, sRifleBullet1, sndRifle, 60, AtStructure::Any, kBlocks,
     {kFixed, 1, 1, true}},
    {oBazookaBullet, sBazookaBullet, sndBazooka, 60, AtStructure::Standing, kBlocks | kTrail,
     {kFixed, 6, 6, true}},
    {oBunkerMG, sBunkerMG, sndBunkerMG, 75, AtStructure::Any, kBlocks,
     {kFixed, 2, 2}},
}};
// clang-format on

// A grenade burst costs the same again with the hatch open. Only soldiers throw grenades.
constexpr EnemyHit kGrenadeBurst{EnemyStrike::Burst, 4, 4, true};

constexpr int kRocketTrailFrames = 5;
// A rocket puffs once soon after launch; every shot is gone when its lifetime runs out.
enum ShotTimer { kTrailTimer, kLifetimeTimer };
// A grenade goes off when its fuse runs out.
constexpr int kFuseTimer = 0;
constexpr int kGrenadeFuseFrames = 60;

eng::Kind shot_kind(const EnemyShot& s) {
  eng::Kind k = enemy_shot(s.kind, s.hit).sprite(s.sprite);
  // The shooter's value always replaces the -1 right after creation.
  if (s.traits & kDamage) k.shown_field("damage", -1.0);
  k.on_create([s](World& w, Entity& e) {
     e.set_frame_speed(0);
     w.audio().play(s.sound, false);
     if (s.traits & kFlash) muzzle_flash(w, e.pos());
     e.arm(kLifetimeTimer, s.lifetime);
     if (s.traits & kTrail) e.arm(kTrailTimer, kRocketTrailFrames);
   })
      .on_timer(kLifetimeTimer, remove_self)
      .on_contact(oStatics, structure_rule(s.stop))
      .on_end_update(leave_scene);
  if (s.traits & kBlocks)
    k.on_contact(oBuildBlock, [](World& w, Entity& self, Entity&) { stop_in_smoke(w, self); });
  if (s.traits & kTrail)
    k.on_timer(kTrailTimer,
               [](World& w, Entity& e) { smoke(w, e.pos(), eng::EffectSize::Small, eng::kGrey); });
  return k;
}

// A grenade tumbles at the angle it was thrown with and comes to rest on the tank it reaches;
// it is drawn over everything, trees included, so that the player sees it coming.
eng::Kind grenade() {
  return eng::Kind(oGrenade1)
      .sprite(sGrenade)
      .on_create([](World& w, Entity& e) {
        e.set_frame_speed(0);
        e.set_angle(static_cast<double>(w.rng().irandom(360)));
        e.arm(kFuseTimer, kGrenadeFuseFrames);
      })
      .on_timer(kFuseTimer, [](World& w, Entity& e) { w.change_kind(e, oGrenadeExplode); })
      .on_contact(oTank1, [](World&, Entity& self, Entity&) { self.set_speed(0); })
      .on_draw([](World&, Entity&) {})
      .on_end_draw([](World& w, Entity& e) { w.draw_self(e); });
}

// The burst stays where the grenade lay and swells for nine frames, then is gone; the tank it
// reaches spends it (sets `explode`) so that it hurts only once.
void burst_create(World& w, Entity& e) {
  e.set_speed(0);
  e.set_frame_speed(0);
  e.set_scale(0.1, 0.1);
  e.alpha = 0.8;
  w.audio().play(sndHitExplosion, false);
  explosion(w, e.pos());
  smoke(w, e.pos(), eng::EffectSize::Large, eng::kDarkGrey);
  smoke(w, e.pos(), eng::EffectSize::Medium, eng::kGrey);
}

void burst_grow(World& w, Entity& e) {
  const double scale = e.xscale() + 0.1;
  if (eng::real_ge(scale, 1)) {
    w.remove(e);
    return;
  }
  e.set_scale(scale, scale);
}

}  // namespace

void aim_at(Entity& shot, eng::Vec2 target, double speed) {
  const double direction = eng::point_direction(shot.pos(), target);
  shot.set_direction(direction);
  shot.set_speed(speed);
  shot.set_angle(direction);
}

void register_enemy_fire(World& w) {
  for (const EnemyShot& s : kShots) w.define(shot_kind(s));
  w.define(grenade());
  w.define(enemy_shot(oGrenadeExplode, kGrenadeBurst)
               .sprite(sGrenadeExplode)
               .shown_field("explode", 0.0)
               .on_create(burst_create)
               .on_update(burst_grow));
}

}  // namespace game
