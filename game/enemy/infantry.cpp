// Enemy infantry. Soldiers stand where the battlefield put them and never walk: they turn
// toward the player's tank and, every three seconds, may throw a grenade at it when it is close
// and fire at it when nothing built stands between them. One touch of the player's fire, or of
// the tank itself, kills a soldier, who lies where he fell for the rest of the level.
#include "game/enemy/infantry.hpp"

#include <cmath>

#include "engine/geometry.hpp"
#include "engine/reals.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/game_state.hpp"
#include "game/state/kinds.hpp"
#include "game/world/shot_families.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::World;
using namespace eng::literals;

constexpr int kFireFrames = 90;
// A soldier takes his chance to fire when this runs out.
constexpr int kFireTimer = 0;
constexpr double kGrenadeReach = 96, kBazookaReach = 256;
constexpr double kGrenadeSpeed = 6, kShotSpeed = 8;
constexpr double kKillPoints = 10;

// What a soldier's turn covers of the way to the tank in one frame.
constexpr double kTurnShare = 0.1;

Entity* player_tank(World& w) { return w.first(oTank1); }

bool is_rifleman(Entity& soldier) { return soldier.text("soldiertype"_f) == "Rifle"; }

void soldier_create(World& w, Entity& self) {
  self.text("soldiertype"_f) = w.rng().choose<const char*>({"Rifle", "Bazooka"});
  self.set_frame_speed(0);
  self.arm(kFireTimer, kFireFrames);
}

// Turns a tenth of the shorter way round toward the tank, so he never overshoots.
void soldier_turn(World& w, Entity& self) {
  const Entity* tank = player_tank(w);
  if (!tank) return;
  const double to = eng::point_direction(self.pos(), tank->pos());
  self.set_angle(self.angle() + kTurnShare * std::remainder(to - self.angle(), 360.0));
}

void launch(World& w, const Entity& from, const Entity& tank, GameKind kind, double speed,
            bool face_flight) {
  Entity& p = w.create(kind, from.x(), from.y(), -1.0);
  p.set_direction(eng::point_direction(from.pos(), tank.pos()));
  p.set_speed(speed);
  if (face_flight) p.set_angle(p.direction());
  mark_shot(w, from);
}

// Once the player's tank is lost the soldier holds his fire for good.
void soldier_fire(World& w, Entity& self) {
  if (campaign(w).stat[Stat::Armor] <= 0) return;
  if (const Entity* tank = player_tank(w)) {
    const double gap = w.gap(self, *tank);
    if (gap <= kGrenadeReach && w.rng().one_in(2))
      launch(w, self, *tank, oGrenade1, kGrenadeSpeed, false);
    const bool seen = w.on_segment(oStatics, self.pos(), tank->pos()) == nullptr;
    if (seen && w.rng().one_in(6)) {
      if (is_rifleman(self))
        launch(w, self, *tank, oRifleBullet1, kShotSpeed, true);
      else if (gap <= kBazookaReach)
        launch(w, self, *tank, oBazookaBullet, kShotSpeed, true);
    }
  }
  self.arm(kFireTimer, kFireFrames);
}

void die(World& w, Entity& soldier) {
  score_award(campaign(w), kKillPoints);
  w.change_kind(soldier, oDeadSoldier1);
}

void shot_dead(World& w, Entity& self, Entity& shot) {
  w.remove(shot);
  die(w, self);
}

// One grenade burst of the crewman kills one soldier at most.
void blown_up(World& w, Entity& self, Entity& burst) {
  if (burst.num("explode"_f) != 0) return;
  burst.num("explode"_f) = 1;
  die(w, self);
}

// Shells and rounds end on the soldier they kill; howitzer shells fly over him.
void struck(World& w, Entity& self, Entity& shot) {
  switch (strike_of(shot)) {
    case Strike::Shell:
    case Strike::HeavyRound:
    case Strike::TwinRound:
    case Strike::LightRound:
    case Strike::Rifle:
      shot_dead(w, self, shot);
      return;
    case Strike::Blast:
      die(w, self);
      return;
    case Strike::Burst:
      blown_up(w, self, shot);
      return;
    case Strike::Howitzer:
      return;
  }
}

void soldier_draw(World& w, Entity& e) {
  const eng::SpriteId weapon = w.sprite(is_rifleman(e) ? sRifle1 : sBazooka);
  eng::Canvas& g = w.canvas();
  g.sprite(
      {weapon, 0, eng::muzzle_point(e.pos(), e.angle(), 19, 0), 1, 1, e.angle(), eng::kBlack, 0.5});
  g.sprite({weapon, 0, eng::muzzle_point(e.pos(), e.angle(), 16, 0), 1, 1, e.angle()});
  g.sprite(
      {e.sprite(), 0, {e.x() + 3, e.y() - 3}, e.xscale(), e.yscale(), e.angle(), eng::kBlack, 0.5});
  w.draw_self(e);
}

// With the hatch open every soldier is spotted, even under the trees that hide him.
void spotted_marker(World& w, Entity& e) {
  const Entity* turret = w.first(oTurret1);
  if (turret && turret->num("observe"_f) == 1)
    w.canvas().sprite({w.sprite(sBinoculars), 0, e.pos(), 1, 1, 0, eng::kWhite, 0.8});
}

void body_create(World& w, Entity& self) {
  Campaign& c = campaign(w);
  count_destroyed_enemy(c);
  self.tint = eng::kGrey;
  w.create(oBlood, self.x(), self.y(), 1.0);
  raise_high_score(c);
}

void blood_create(World& w, Entity& self) {
  self.alpha = 0.7;
  self.set_angle(w.rng().random_range(0, 360));
  self.set_scale(self.num("scaling"_f), self.num("scaling"_f));
}

// The pool spreads for three seconds and then stays.
void blood_spread(World&, Entity& self) {
  double& scaling = self.num("scaling"_f);
  if (scaling < 1 && !eng::real_eq(scaling, 1)) scaling += 0.01;
  self.set_scale(scaling, scaling);
}

}  // namespace

void register_infantry(World& w) {
  eng::Kind soldier = eng::Kind(oSoldier1)
                          .parent(oEnemies)
                          .sprite(sSoldier1)
                          .shown_field("soldiertype", std::string("Rifle"))
                          .on_create(soldier_create)
                          .on_timer(kFireTimer, soldier_fire)
                          .on_update(soldier_turn)
                          .on_draw(soldier_draw)
                          .on_end_draw(spotted_marker);
  soldier.on_contact(oPlayerShots, struck);
  soldier.on_contact(oTank1, [](World& ww, Entity& self, Entity&) { die(ww, self); });
  w.define(std::move(soldier));
  w.define(eng::Kind(oDeadSoldier1).sprite(sSoldier1).on_create(body_create));
  w.define(eng::Kind(oBlood)
               .sprite(sBlood)
               .depth(1)
               .shown_field("scaling", 0.1)
               .on_create(blood_create)
               .on_update(blood_spread));
}

}  // namespace game
