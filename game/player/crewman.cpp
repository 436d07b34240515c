// The dismounted crewman. He walks and turns on the driving keys, fires his rifle with Space
// and throws grenades with G; rifle and grenade share one readiness that comes back three
// seconds after the last try. He climbs back in by walking into the tank. Nothing harms him.
#include "game/player/crewman.hpp"

#include "engine/geometry.hpp"
#include "engine/reals.hpp"
#include "game/player/scene_margin.hpp"
#include "game/player/see_through.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/controls.hpp"
#include "game/state/kinds.hpp"
#include "game/world/shot_families.hpp"
#include "game/world/shot_rules.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::World;
using namespace eng::literals;

constexpr int kReadyFrames = 90;
constexpr int kBulletLife = 60, kGrenadeFuse = 60;
constexpr double kTurnStep = 2, kBulletSpeed = 8, kGrenadeSpeed = 4;
constexpr double kStepsPerFrame = 0.25;  // the walking sprite's pace
constexpr double kBurstStart = 0.1, kBurstGrowth = 0.1;
// He is ready to shoot or throw again when this runs out.
constexpr int kReadyTimer = 0;
// His bullet's lifetime, and his grenade's fuse.
constexpr int kLifetimeTimer = 0, kFuseTimer = 0;

void show(World& w, Entity& self, const char* sprite) { self.set_sprite(w.sprite(sprite)); }

void crewman_create(World& w, Entity& self) {
  self.num("can_shoot"_f) = 1;
  self.set_frame_speed(kStepsPerFrame);
  w.audio().stop(sndWheeledVehicle);
  w.audio().stop(sndTrackedVehicle);
  // The camera goes with him while he is out, and back to the tank when he climbs in.
  w.follow(self);
}

// Every turn also turns his way of walking, so turning while walking curves his path.
void turn(World& w, Entity& self, double degrees) {
  self.set_angle(self.angle() + degrees);
  self.set_direction(self.angle());
  show(w, self, sSoldierWalk);
}

void walk(World& w, Entity& self, double speed) {
  self.set_direction(self.angle());
  self.set_speed(speed);
  show(w, self, sSoldierWalk);
}

void stand(World& w, Entity& self) {
  self.set_speed(0);
  show(w, self, sSoldierStand);
}

// Holding Space fires once; the wait runs from the last frame it is held.
void rifle_held(World& w, Entity& self) {
  if (self.num("can_shoot"_f) == 1) {
    self.num("can_shoot"_f) = 0;
    const eng::Vec2 at = eng::muzzle_point(self.pos(), self.angle(), 12, -6);
    Entity& bullet = w.create(oPlayerRifleBullet, at.x, at.y, -2.0);
    bullet.set_direction(self.angle());
    bullet.set_speed(kBulletSpeed);
    bullet.set_angle(bullet.direction());
  }
  self.arm(kReadyTimer, kReadyFrames);
}

// A press while not ready throws nothing and starts the wait again.
void grenade_pressed(World& w, Entity& self) {
  if (self.num("can_shoot"_f) == 1) {
    self.num("can_shoot"_f) = 0;
    Entity& grenade = w.create(oPlayerGrenade, self.x(), self.y(), -1.0);
    grenade.set_direction(self.angle());
    grenade.set_speed(kGrenadeSpeed);
  }
  self.arm(kReadyTimer, kReadyFrames);
}

void board(World& w, Entity& self, Entity& hull) {
  hull.num("active"_f) = 1;
  w.remove(self);
}

// Structures stop the bullet unharmed, wrecks included.
void bullet_stopped(World& w, Entity& self, Entity&) { stop_in_smoke(w, self); }

// In place: the grenade becomes its burst where it lies.
void go_off(World& w, Entity& grenade) { w.change_kind(grenade, oPlayerGrenadeExplode); }

void burst_create(World& w, Entity& self) {
  // Round, so its reach does not depend on how the grenade lay.
  self.set_angle(0);
  self.set_scale(kBurstStart, kBurstStart);
  self.alpha = 0.1;
  self.set_speed(0);
  w.effects().burst(eng::EffectKind::Smoke, eng::EffectSize::Large, self.pos(), eng::kDarkGrey);
  w.effects().burst(eng::EffectKind::Smoke, eng::EffectSize::Medium, self.pos(), eng::kGrey);
  w.effects().burst(eng::EffectKind::Explosion, eng::EffectSize::Small, self.pos(), eng::kOrange);
  self.num("explode"_f) = 0;
}

// The burst swells to full size and is gone at its ninth update.
void burst_grow(World& w, Entity& self) {
  if (self.xscale() < 1) self.set_scale(self.xscale() + kBurstGrowth, self.yscale() + kBurstGrowth);
  if (eng::real_ge(self.xscale(), 1)) w.remove(self);
}

}  // namespace

void register_crewman(World& w) {
  w.define(
      eng::Kind(oPlayerSoldier)
          .sprite(sSoldierStand)
          .depth(-1)
          .shown_field("can_shoot", 1.0)
          .on_create(crewman_create)
          .on_timer(kReadyTimer, [](World&, Entity& e) { e.num("can_shoot"_f) = 1; })
          .on_key_held(act(Action::TurnLeft), [](World& ww, Entity& e) { turn(ww, e, kTurnStep); })
          .on_key_held(act(Action::TurnRight),
                       [](World& ww, Entity& e) { turn(ww, e, -kTurnStep); })
          .on_key_held(act(Action::Forward), [](World& ww, Entity& e) { walk(ww, e, 1); })
          .on_key_held(act(Action::Back), [](World& ww, Entity& e) { walk(ww, e, -1); })
          .on_key_held(act(Action::Cannon), rifle_held)
          .on_key_pressed(act(Action::Stop), stand)
          .on_key_pressed(act(Action::Grenade), grenade_pressed)
          .on_any_key_released([](World&, Entity& e) { e.set_speed(0); })
          .on_contact(oTank1, board)
          .on_end_update(hold_inside_scene)
          .on_end_draw([](World& ww, Entity& e) { draw_crewman_marker(ww, e); }));
  w.define(player_shot(oPlayerRifleBullet, Strike::Rifle)
               .sprite(sPlayerRifleBullet)
               .on_create([](World& ww, Entity& e) {
                 ww.audio().play(sndRifle, false);
                 e.arm(kLifetimeTimer, kBulletLife);
               })
               .on_timer(kLifetimeTimer, remove_self)
               .on_contact(oStatics, bullet_stopped)
               .on_contact(oWeaponStatics, bullet_stopped)
               .on_end_update(leave_scene));
  // The grenade flies over everything at the angle it was thrown with, drawn above it all.
  w.define(eng::Kind(oPlayerGrenade)
               .sprite(sGrenade)
               .on_create([](World& ww, Entity& e) {
                 e.set_angle(static_cast<double>(ww.rng().irandom(360)));
                 e.arm(kFuseTimer, kGrenadeFuse);
               })
               .on_timer(kFuseTimer, go_off)
               .on_draw([](World&, Entity&) {})
               .on_end_draw([](World& ww, Entity& e) { ww.draw_self(e); }));
  w.define(player_shot(oPlayerGrenadeExplode, Strike::Burst)
               .sprite(sPlayerGrenadeExplode)
               .shown_field("explode", 0.0)
               .on_create(burst_create)
               .on_update(burst_grow));
}

}  // namespace game
