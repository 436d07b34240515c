#include "game/enemy/enemy_tank.hpp"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "engine/reals.hpp"
#include "game/enemy/enemy.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/game_state.hpp"
#include "game/state/kinds.hpp"
#include "game/state/usable_stats.hpp"
#include "game/world/debris.hpp"
#include "game/world/shot_families.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::World;
using namespace eng::literals;

constexpr eng::FieldKey kHitPoints = "stat[0]"_f;
constexpr eng::FieldKey kTurret = "turret"_f;

constexpr double kHoldGap = 320;  // at this gap or closer the tank stops and lets its gun work
constexpr double kStepPx = 1;
constexpr double kHitPointsPaid = 25, kKillPoints = 200;
constexpr double kBurstDamage = 4;  // a grenade burst's, whatever the firepower
constexpr double kDebrisSpread = 24;
constexpr const char* kHitSound = sndBunkerExplosion;

// Straight at the player while the way is clear; where it is not, the first heading free two
// steps ahead, turned ever further from the straight line in steps of 5 degrees, first to the
// side the tank already turns to: it goes round what blocks it, along a wall even back the way
// it came, and a tank blocked all round waits rather than turning on the spot. Trees and
// hedgehogs out of view block it as those in view do.
constexpr eng::SteerSettings kHunting{175, 5, 2, false};

// Hit points by standard hull sprite, then frame.
constexpr std::array<const char*, 3> kHullSprites{sTank1, sTank2, sTank3};
constexpr std::array<std::array<double, 3>, 3> kHullHitPoints{{
    {24, 28, 32},
    {26, 26, 28},
    {20, 30, 34},
}};

void tank_create(World& w, Entity& self) {
  // A tank set down on a tree or another obstacle never takes the field.
  if (!w.place_free(self, self.pos())) {
    w.remove(self);
    return;
  }
  self.set_angle(0);
  self.set_direction(0);
  const auto s = static_cast<std::size_t>(w.rng().irandom(2));
  self.set_sprite(w.sprite(kHullSprites[s]));
  self.set_frame_speed(0);
  const auto frame = static_cast<std::size_t>(w.rng().irandom(2));
  self.frame = static_cast<double>(frame);
  self.num(kHitPoints) = kHullHitPoints[s][frame];
  self.tint = kEnemyTint;
  self.ref(kTurret) = w.create(oTurret_ai, self.x(), self.y(), -2.0).handle();
}

// Closes in on the player's tank one pixel a frame, facing the way it drives, and holds once
// within gun range; the turret rides along either way.
void tank_update(World& w, Entity& self) {
  if (const Entity* player = w.first(oTank1); player && w.gap(self, *player) > kHoldGap) {
    const eng::StepResult step = w.steer_step(self, player->pos(), kStepPx, kHunting);
    // The hull's outline turns with it: a turn that would swing it into a tree is not taken,
    // or the tank would stand inside the tree and never get free.
    const double facing = self.angle();
    self.set_angle(step.direction);
    if (!w.place_free(self, self.pos())) self.set_angle(facing);
  }
  if (Entity* turret = w.get(self.ref(kTurret))) turret->set_pos(self.pos());
}

// The points and the tally; then the wreck goes up and the tank and its gun are gone.
void wreck(World& w, Entity& self, double marks_depth) {
  const eng::Vec2 centre = self.pos();
  hit_marks(w, centre, kDebrisSpread, w.rng().irandom_range(1, 6), marks_depth);
  if (Entity* turret = w.get(self.ref(kTurret))) w.remove(*turret);
  fragments(w, centre, 10);
  // Where it stood the ground is scorched and the wreck burns a while (drawing only).
  w.effects().burst(eng::EffectKind::Scorch, eng::EffectSize::Medium, centre,
                    eng::Color{24, 20, 16});
  w.effects().burst(eng::EffectKind::Fire, eng::EffectSize::Medium, centre, eng::kOrange);
  w.remove(self);
}

void score_kill(World& w, Entity& self) {
  Campaign& c = campaign(w);
  self.num(kHitPoints) = 0;
  score_award(c, kKillPoints);
  count_destroyed_enemy(c);
}

void destroyed_by_fire(World& w, Entity& self) {
  score_kill(w, self);
  w.audio().play(kHitSound, false);
  explosion(w, self.pos());
  wreck(w, self, -1.0);
}

void destroyed_by_burst(World& w, Entity& self, eng::Vec2 burst_at) {
  score_kill(w, self);
  explosion(w, burst_at);
  w.audio().play(kHitSound, false);
  explosion(w, self.pos());
  wreck(w, self, -2.0);
}

bool worn_out(const Entity& self) { return eng::real_le(self.num(kHitPoints), 0); }

// Smoke and the hit sound where the fire struck, the firepower off the hit points.
void take_fire(World& w, Entity& self, eng::Vec2 at, double points) {
  Campaign& c = campaign(w);
  smoke(w, at, eng::EffectSize::Medium, eng::kDarkGrey);
  w.audio().play(kHitSound, false);
  self.num(kHitPoints) -= firepower(c);
  c.score += points;
  if (worn_out(self)) destroyed_by_fire(w, self);
  raise_high_score(c);
}

// Shells and the heavier rounds take the firepower and pay 25 points, and end here; the
// missile's blast takes the firepower on every frame it overlaps and stays; the crewman's
// grenade burst takes 4, once while unspent, and stays; machine-gun rounds make a grey puff on
// the armour and nothing more; the crewman's rifle bullet flies on.
void tank_rule(World& w, Entity& self, Entity& shot) {
  switch (strike_of(shot)) {
    case Strike::Shell:
    case Strike::Howitzer:
    case Strike::HeavyRound:
    case Strike::TwinRound: {
      const eng::Vec2 at = shot.pos();
      w.remove(shot);
      take_fire(w, self, at, kHitPointsPaid);
      return;
    }
    case Strike::Blast:
      take_fire(w, self, shot.pos(), 0);
      return;
    case Strike::Burst: {
      if (shot.num("explode"_f) != 0) return;
      shot.num("explode"_f) = 1;
      self.num(kHitPoints) -= kBurstDamage;
      if (worn_out(self)) destroyed_by_burst(w, self, shot.pos());
      raise_high_score(campaign(w));
      return;
    }
    case Strike::LightRound:
      smoke(w, self.pos(), eng::EffectSize::Medium, eng::kGrey);
      w.remove(shot);
      return;
    case Strike::Rifle:
      return;
  }
}

// "HP n" just above the hull, over everything drawn in the world.
void hp_label(World& w, Entity& e) {
  const double height = w.sprites().info(e.sprite()).cell_h * std::abs(e.yscale());
  w.canvas().text({e.x(), e.y() - (height / 2 + 8)}, "HP " + eng::number_text(e.num(kHitPoints)),
                  eng::centred(eng::Font::F2, eng::kYellow));
}

}  // namespace

void register_enemy_tank(World& w) {
  eng::Kind tank = eng::Kind(oTank_ai)
                       .parent(oEnemies)
                       .sprite(kHullSprites[0])
                       // No depth of its own: one born of a placement marker keeps the marker's.
                       .shown_field("stat[0]", 0.0)
                       .field("turret", eng::Handle{})
                       .on_create(tank_create)
                       .on_update(tank_update)
                       .on_contact(oPlayerShots, tank_rule)
                       .on_end_draw(hp_label);
  w.define(std::move(tank));
}

}  // namespace game
