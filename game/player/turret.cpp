/*
 * Runs the turret that rides on the player's hull: it turns on its own keys, fires the cannon and
 * the machine gun, and opens the hatch. The hull creates it, and at each end of update it takes
 * the hull's position or removes itself if there is no hull. Each weapon has a flag that is set on
 * firing and cleared by its reload timer, so a held key repeats at the reload's pace. Barrels and
 * projectile pictures come from the catalogue's patterns, ammunition from the campaign.
 */
#include "game/player/turret.hpp"

#include "engine/geometry.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/catalogue.hpp"
#include "game/state/controls.hpp"
#include "game/state/game_state.hpp"
#include "game/state/kinds.hpp"
#include "game/state/usable_stats.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::World;
using namespace eng::literals;

constexpr int kMachineGunReload = 10;
// Each weapon may fire again when its reload runs out.
enum TurretTimer { kCannonReloadTimer, kMachineGunReloadTimer };
constexpr double kProjectileSpeed = 8;

// Null when no hull exists, so callers test the result before using it.
Entity* hull_of(World& w) { return w.first(oTank1); }

// Whether the crew is aboard a hull that still has armor: every weapon and the turning need it.
bool can_act(World& w) {
  // `active` drops to 0 when the crewman gets out and returns to 1 when he boards again.
  const Entity* hull = hull_of(w);
  return campaign(w).stat[Stat::Armor] > 0 && hull && hull->num("active"_f) == 1;
}

void fire(World& w, const Entity& turret, const Barrel& b, double tip, const Pattern& p) {
  const eng::Vec2 at = eng::muzzle_point(turret.pos(), turret.angle(), tip + b.forward, b.side);
  Entity& shot = w.create(b.shot, at.x, at.y, b.depth);
  shot.set_direction(turret.angle());
  shot.set_speed(kProjectileSpeed);
  shot.set_angle(turret.angle());
  // A null sprite or a negative frame keeps the projectile kind's own picture; frame 0 is a real
  // choice and is applied.
  if (p.projectile_sprite) shot.set_sprite(w.sprite(p.projectile_sprite));
  if (p.projectile_frame >= 0) shot.frame = p.projectile_frame;
}

// A standard turret fires from the tip of its barrel, the right-hand end of its sprite; a
// premium one from its barrels' own muzzle points.
void fire_pattern(World& w, const Entity& turret, const Pattern& p) {
  // Scaled by xscale so that the muzzle stays at the drawn tip. With 0, each barrel's `forward`
  // counts from the turret's own position.
  const double tip =
      p.from_tip ? w.sprites().info(turret.sprite()).reach_ahead() * turret.xscale() : 0;
  for (const Barrel& b : p.barrels) fire(w, turret, b, tip, p);
}

void turret_create(World& w, Entity& self) {
  const int id = campaign(w).turret;
  self.set_frame_speed(0);
  const Picture look = turret_picture(id, PictureUse::Battle);
  // With no picture the sprite is left alone; the kind names none, and cannon_held tests for that
  // before firing.
  if (look.sprite) {
    self.set_sprite(w.sprite(look.sprite));
    self.frame = look.frame;
  }
  self.tint = turret_tint(id);
}

void cannon_held(World& w, Entity& self) {
  Campaign& c = campaign(w);
  // Without a turret there is no cannon to fire: no shell is spent.
  const bool has_cannon = self.sprite() != eng::kNoSprite;
  if (has_cannon && can_act(w) && self.num("cannonshot"_f) == 0 && c.ammo > 0) {
    self.num("cannonshot"_f) = 1;
    // One shell pays for the whole pattern, however many barrels it lists.
    c.ammo -= 1;
    fire_pattern(w, self, cannon_pattern(c.turret));
    vibrate(w, 0.3, 35);
    self.arm(kCannonReloadTimer, reload_frames(c));
  }
  // Checked on every held frame, so firing the last shell brings up the notice in that same call;
  // the exists test keeps a held key from stacking more.
  if (c.ammo <= 0) {
    c.ammo = 0;
    if (!w.exists(oOutOfAmmo)) w.create(oOutOfAmmo, self.x(), self.y(), 0.0);
  }
}

void machine_gun_held(World& w, Entity& self) {
  Campaign& c = campaign(w);
  // An empty machine gun simply does nothing, with no notice such as the cannon gives.
  if (!can_act(w) || self.num("mgshot"_f) != 0 || c.mgrnds <= 0) return;
  self.num("mgshot"_f) = 1;
  c.mgrnds -= 1;
  c.this_run.mg_shots += 1;
  fire_pattern(w, self, machine_gun_pattern(c.turret));
  self.arm(kMachineGunReloadTimer, kMachineGunReload);
}

void turn(World& w, Entity& self, double sign) {
  if (can_act(w)) self.set_angle(self.angle() + sign * turret_turn(campaign(w)));
}

void hatch_pressed(World& w, Entity& self) {
  const Entity* hull = hull_of(w);
  if (!hull || hull->num("active"_f) != 1) return;
  w.audio().play(sndHatch, false);
  // Kept at exactly 0 or 1: the hull's damage rules charge their extra while it is 1, and
  // turret_draw uses it as the hatch picture's frame.
  self.num("observe"_f) = self.num("observe"_f) == 0 ? 1 : 0;
}

// Copies the position but not the angle, so the turret keeps its aim while the hull turns beneath
// it.
void follow_hull(World& w, Entity& self) {
  if (const Entity* hull = hull_of(w))
    self.set_pos(hull->pos());
  else
    w.remove(self);
}

void turret_draw(World& w, Entity& e) {
  w.draw_self_with_shadow(e, 4);
  // Turret ids below kFirstPremium use the first hatch picture, the rest the second.
  const char* hatch = campaign(w).turret < kFirstPremium ? sObserve1 : sObserve2;
  w.canvas().sprite({w.sprite(hatch), e.num("observe"_f), e.pos(), 1, 1, e.angle()});
}

}  // namespace

void register_turret(World& w) {
  w.define(eng::Kind(oTurret1)
               .depth(-2)
               .shown_field("cannonshot", 0.0)
               .shown_field("mgshot", 0.0)
               .shown_field("observe", 0.0)
               .on_create(turret_create)
               .on_timer(kCannonReloadTimer, [](World&, Entity& e) { e.num("cannonshot"_f) = 0; })
               .on_timer(kMachineGunReloadTimer, [](World&, Entity& e) { e.num("mgshot"_f) = 0; })
               .on_key_held(act(Action::TurretLeft), [](World& ww, Entity& e) { turn(ww, e, +1); })
               .on_key_held(act(Action::TurretRight), [](World& ww, Entity& e) { turn(ww, e, -1); })
               .on_key_held(act(Action::Cannon), cannon_held)
               .on_key_held(act(Action::MachineGun), machine_gun_held)
               .on_key_pressed(act(Action::Hatch), hatch_pressed)
               .on_end_update(follow_hull)
               .on_draw(turret_draw));
}

}  // namespace game
