/*
 * Defines the kinds the turret fires and what ends each of them. Six plain shots come from one
 * table through shot_kind, while the shell that appears late and the missile have definitions of
 * their own. The turret creates a shot at the muzzle and gives it direction and speed; the rules
 * here then handle its sound, flash, lifetime and contact with structures. A missile does not
 * strike by itself but changes into the blast, which carries the strike.
 */
#include "game/player/projectiles.hpp"

#include <array>

#include "engine/reals.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/kinds.hpp"
#include "game/world/shot_families.hpp"
#include "game/world/shot_rules.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::World;
using namespace eng::literals;

// One row of kShots. `kind` and `strike` go to player_shot, `stop` picks the contact rule for
// oStatics, and `lifetime` counts frames: at the turret's speed of 8, 60 frames carry a shot about
// 480 units and the howitzer's 90 about 720.
struct Shot {
  GameKind kind;
  const char* sprite;
  const char* sound;
  bool muzzle_flash;  // smoke and fire at the muzzle
  int lifetime;
  AtStructure stop;
  Strike strike;
};

// A shot is gone when its lifetime runs out; turret 8's shell shows itself earlier.
enum ShotTimer { kRevealTimer, kLifetimeTimer };

// Turret 5's shell behaves as its sister shells do.
constexpr std::array<Shot, 6> kShots{{
    {oTurretBullet1, sTurretBullet1, sndTankShot, true, 60, AtStructure::Standing, Strike::Shell},
    {oTurretBullet2, sTurretBullet2, sndTankShot, true, 60, AtStructure::Standing, Strike::Shell},
    {oTurretHowitzer, sTurretHowitzer, sndTankShot, true, 90, AtStructure::Standing,
     Strike::Howitzer},
    {oTankHeavyMg, sTankHeavyMg, snd_heavymg, false, 75, AtStructure::Any, Strike::HeavyRound},
    {oTank1TwinMg, sTank1TwinMg, snd_heavymg, false, 60, AtStructure::Standing, Strike::TwinRound},
    {oTank1mg, sTank1mg, sndMG, false, 60, AtStructure::Any, Strike::LightRound},
}};

eng::Kind shot_kind(const Shot& s) {
  eng::Kind k = player_shot(s.kind, s.strike).sprite(s.sprite);
  // The row is captured by value, so the handler keeps its own copy after this function has
  // returned.
  k.on_create([s](World& w, Entity& e) {
     w.audio().play(s.sound, false);
     if (s.muzzle_flash) muzzle_flash(w, e.pos());
     e.arm(kLifetimeTimer, s.lifetime);
   })
      .on_timer(kLifetimeTimer, remove_self)
      .on_contact(oStatics, structure_rule(s.stop))
      .on_end_update(leave_scene);
  return k;
}

// Turret 8's shell leaves the barrel unseen and shows itself, flash and all, 6 frames out.
eng::Kind delayed_shell() {
  return player_shot(oTurretBullet3, Strike::Shell)
      .sprite(sTurretBullet3)
      .on_create([](World& w, Entity& e) {
        w.audio().play(sndTankShot, false);
        e.visible = false;
        // Both timers start at creation and need separate slots: the shell is hidden for 6 of its
        // 60 frames.
        e.arm(kRevealTimer, 6);
        e.arm(kLifetimeTimer, 60);
      })
      .on_timer(kRevealTimer,
                [](World& w, Entity& e) {
                  e.visible = true;
                  muzzle_flash(w, e.pos());
                })
      .on_timer(kLifetimeTimer, remove_self)
      .on_contact(oStatics, structure_rule(AtStructure::Standing))
      .on_end_update(leave_scene);
}

void missile_impact(World& w, Entity& self, Entity&) {
  self.set_speed(0);
  w.change_kind(self, oMissileExplosion);
}

// Built from a plain eng::Kind, with no strike and no lifetime timer: it flies until it touches
// one of the three target kinds or leave_scene applies.
eng::Kind missile() {
  eng::Kind k = eng::Kind(oMissile).sprite(sMissile);
  k.on_create([](World& w, Entity& e) {
     e.set_frame_speed(0);
     w.audio().play(sndMissile, false);
     w.effects().burst(eng::EffectKind::Smoke, eng::EffectSize::Large, e.pos(), eng::kDarkGrey);
   }).on_end_update(leave_scene);
  for (GameKind target : {oStatics, oBuildBlock, oWeaponStatics})
    k.on_contact(target, missile_impact);
  return k;
}

// The blast grows by a tenth each frame and is gone at its 30th, drawn at most 2.95 times its size.
void blast_grow(World& w, Entity& e) {
  double& scaling = e.num("scaling"_f);
  if (scaling < 3) scaling += 0.1;
  // From 0.05, 29 steps give 2.95 and the 30th gives 3.05, which ends the blast; the return keeps
  // that last value from reaching set_scale.
  if (eng::real_ge(scaling, 3)) {
    w.remove(e);
    return;
  }
  e.set_scale(scaling, scaling);
}

eng::Kind missile_blast() {
  return player_shot(oMissileExplosion, Strike::Blast)
      .sprite(sMissileExplosion)
      .shown_field("scaling", 0.05)
      .on_create([](World&, Entity& e) {
        e.alpha = 0.7;
        e.set_speed(0);
        // Must match the starting value of `scaling`, or the first update would make the size
        // jump.
        e.set_scale(0.05, 0.05);
      })
      .on_update(blast_grow);
}

}  // namespace

void register_projectiles(World& w) {
  for (const Shot& s : kShots) w.define(shot_kind(s));
  w.define(delayed_shell());
  w.define(missile());
  w.define(missile_blast());
}

}  // namespace game
