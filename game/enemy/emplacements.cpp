#include "game/enemy/emplacements.hpp"

#include <array>
#include <string_view>

#include "engine/geometry.hpp"
#include "game/enemy/enemy.hpp"
#include "game/enemy/enemy_fire.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/game_state.hpp"
#include "game/state/kinds.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::World;
using namespace eng::literals;

// The enemy turret keeps its rhythm and its hitting power in these, as the tanks do their stats.
constexpr eng::FieldKey kShotDamage = "stat[1]"_f;
constexpr eng::FieldKey kFireInterval = "stat[2]"_f;

constexpr double kTurretReach = 460;  // the largest gap at which the turret fires
constexpr int kEmplacementBeat = 90;  // frames between an emplacement's looks at the tank
// The enemy turret and the emplacements fire, or look for the tank, when this runs out.
constexpr int kFireTimer = 0;

// ---- The enemy turret ----

struct TurretLook {
  int interval;  // frames between shots
  double damage;
  GameKind shot;
};

// By standard turret sprite, then frame: quick light guns, slow heavy ones.
constexpr std::array<const char*, 3> kTurretSprites{sTurret1, sTurret2, sTurret3};
constexpr std::array<std::array<TurretLook, 3>, 3> kTurretLooks{{
    {{{60, 3, oAiTurretBullet1}, {90, 5, oAiTurretBullet1}, {30, 1, oAiTurretBullet1}}},
    {{{90, 4, oAiTurretBullet1}, {120, 6, oAiTurretBullet2}, {60, 2, oAiTurretBullet3}}},
    {{{60, 3, oAiHeavyMG}, {150, 7, oAiHeavyMG}, {75, 2.5, oAiTankTwinMg}}},
}};

Entity* player_tank(World& w) { return w.first(oTank1); }

bool player_has_armor(World& w) { return campaign(w).stat[Stat::Armor] > 0; }

// The look a turret wears, or none for a sprite outside the standard three.
const TurretLook* look_of(World& w, const Entity& turret) {
  if (turret.sprite() == eng::kNoSprite) return nullptr;
  const auto frame = static_cast<std::size_t>(turret.frame);
  for (std::size_t s = 0; s < kTurretSprites.size(); ++s)
    if (turret.sprite() == w.sprite(kTurretSprites[s]) && frame < kTurretLooks[s].size())
      return &kTurretLooks[s][frame];
  return nullptr;
}

void turret_create(World& w, Entity& self) {
  const auto s = static_cast<std::size_t>(w.rng().irandom(2));
  self.set_sprite(w.sprite(kTurretSprites[s]));
  self.set_frame_speed(0);
  self.frame = static_cast<double>(w.rng().irandom(2));
  const TurretLook& look = kTurretLooks[s][static_cast<std::size_t>(self.frame)];
  self.num(kFireInterval) = look.interval;
  self.num(kShotDamage) = look.damage;
  self.tint = kEnemyTint;
  self.arm(kFireTimer, look.interval);
}

// The turret swings onto the tank at once and sees through buildings.
void turret_aim(World& w, Entity& self) {
  if (const Entity* tank = player_tank(w))
    self.set_angle(eng::point_direction(self.pos(), tank->pos()));
}

void turret_fire(World& w, Entity& self) {
  if (!player_has_armor(w)) return;  // silent from now on: the timer is not armed again
  const Entity* tank = player_tank(w);
  const TurretLook* look = look_of(w, self);
  if (tank && look && w.gap(self, *tank) <= kTurretReach) {
    // From the barrel's tip, the right-hand end of the sprite.
    const double barrel = w.sprites().info(self.sprite()).reach_ahead() * self.xscale();
    const eng::Vec2 at = eng::muzzle_point(self.pos(), self.angle(), barrel, 0);
    Entity& shot = w.create(look->shot, at.x, at.y, -2.0);
    shot.num("damage"_f) = self.num(kShotDamage);
    aim_at(shot, tank->pos(), kEnemyShotSpeed);
    mark_shot(w, self);
  }
  self.arm(kFireTimer, static_cast<int>(self.num(kFireInterval)));
}

void turret_draw(World& w, Entity& e) { w.draw_self_with_shadow(e, 4); }

eng::Kind enemy_turret() {
  return eng::Kind(oTurret_ai)
      .depth(-2)
      .shown_field("stat[1]", 0.0)
      .shown_field("stat[2]", 0.0)
      .on_create(turret_create)
      .on_timer(kFireTimer, turret_fire)
      .on_update(turret_aim)
      .on_draw(turret_draw);
}

// ---- Emplacements ----

struct Emplacement {
  GameKind kind;
  const char* sprite;  // its damage sprite: the frame shows the hits taken
  double hp;
  GameKind shot;
  double damage;      // handed to the shot; 0 for rounds whose effect is fixed
  bool damage_field;  // keeps the damage in its own `stat[1]`
  bool keeps_firing;  // keeps its beat at expiries while the tank's armor is gone
  double shadow_alpha;
  const char* gun;  // the gun that turns toward the tank over the body, if any
};

constexpr std::array<Emplacement, 5> kEmplacements{{
    {oBunker, sBunker2, 24, oBunkerMG, 0, false, true, 0.25, nullptr},
    {oHeavyBunker, sHeavyBunker, 32, oAiHeavyMG, 3, false, true, 0.25, nullptr},
    {oMgMount, sMgMount, 12, oBunkerMG, 0, false, false, 0.25, sHvyMG},
    {oAntiTankGun, sSandbagMount, 16, oAiTurretBullet1, 8, true, false, 0.25, sAnitTankGun},
    {oTower, sTower, 10, oBunkerMG, 0, false, false, 0.5, nullptr},
}};

// Clear when the segment from the gun to the tank crosses no structure.
bool clear_line(World& w, eng::Vec2 from, eng::Vec2 to) {
  return w.on_segment(oStatics, from, to) == nullptr;
}

void emplacement_create(World&, Entity& self, const Emplacement& e) {
  self.num("hp"_f) = e.hp;
  self.set_frame_speed(0);
  if (e.damage_field) self.num(kShotDamage) = e.damage;
  self.arm(kFireTimer, kEmplacementBeat);
}

// One look at the tank: with a clear line, one chance in three of a shot, at any distance.
void emplacement_fire(World& w, Entity& self, const Emplacement& e) {
  const bool manned = player_has_armor(w) && self.num("hp"_f) > 0;
  const Entity* tank = player_tank(w);
  if (manned && tank && clear_line(w, self.pos(), tank->pos()) && w.rng().one_in(3)) {
    Entity& shot = w.create(e.shot, self.x(), self.y(), 1.0);
    if (e.damage > 0) shot.num("damage"_f) = e.damage_field ? self.num(kShotDamage) : e.damage;
    aim_at(shot, tank->pos(), kEnemyShotSpeed);
    mark_shot(w, self);
  }
  if (manned || e.keeps_firing) self.arm(kFireTimer, kEmplacementBeat);
}

void emplacement_draw(World& w, Entity& self, const Emplacement& e) {
  eng::Canvas& c = w.canvas();
  const eng::Vec2 shadow{self.x() + 4, self.y() - 4};
  c.sprite({self.sprite(), self.frame, shadow, self.xscale(), self.yscale(), self.angle(),
            eng::kBlack, e.shadow_alpha});
  w.draw_self(self);
  if (!e.gun) return;
  const Entity* tank = player_tank(w);
  const double aim = tank ? eng::point_direction(self.pos(), tank->pos()) : 180;
  const eng::SpriteId gun = w.sprite(e.gun);
  c.sprite({gun, 0, {self.x() + 2, self.y() + 2}, 1, 1, aim, eng::kBlack, 0.25});
  c.sprite({gun, 0, self.pos(), 1, 1, aim});
}

eng::Kind emplacement(const Emplacement& e) {
  eng::Kind k = eng::Kind(e.kind).parent(oWeaponStatics).sprite(e.sprite);
  if (e.damage_field) k.shown_field("stat[1]", 0.0);
  k.on_create([e](World& w, Entity& self) { emplacement_create(w, self, e); })
      .on_timer(kFireTimer, [e](World& w, Entity& self) { emplacement_fire(w, self, e); })
      .on_draw([e](World& w, Entity& self) { emplacement_draw(w, self, e); });
  return k;
}

}  // namespace

void register_emplacements(World& w) {
  w.define(enemy_turret());
  for (const Emplacement& e : kEmplacements) w.define(emplacement(e));
}

}  // namespace game
