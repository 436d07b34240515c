#include "game/world/structures.hpp"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "engine/reals.hpp"
#include "game/game_state.hpp"
#include "game/state/usable_stats.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::World;
using namespace eng::literals;

constexpr const char* kHitSound = "sndBunkerExplosion";
constexpr double kHitPoints = 25, kStructureKillPoints = 50, kWeaponKillPoints = 100;
constexpr int kWreckFrames = 60;

// How a player's projectile hurts a structure.
enum class Hit {
  Shell,       // cannon and howitzer shells, twin machine-gun rounds: firepower and 25 points
  HeavyRound,  // heavy machine-gun rounds: as a shell, with the hit sound on either group
  Blast,       // the missile's blast, on every frame it overlaps: never removed by the member
  Burst,       // the crewman's grenade burst, once while unspent
  LightRound,  // machine-gun rounds: a puff of smoke and nothing more
};

constexpr std::array<std::pair<const char*, Hit>, 9> kHits{{
    {"oTurretBullet1", Hit::Shell},
    {"oTurretBullet2", Hit::Shell},
    {"oTurretBullet3", Hit::Shell},
    {"oTank1TwinMg", Hit::Shell},
    {"oTurretHowitzer", Hit::Shell},
    {"oTankHeavyMg", Hit::HeavyRound},
    {"oMissileExplosion", Hit::Blast},
    {"oPlayerGrenadeExplode", Hit::Burst},
    {"oTank1mg", Hit::LightRound},
}};

// Weapon structures show their wear: the frame advances on each hit up to the sprite's last.
constexpr std::array<std::pair<std::string_view, int>, 5> kDamageFrames{{
    {"sBunker2", 5},
    {"sHeavyBunker", 5},
    {"sTower", 3},
    {"sMgMount", 1},
    {"sSandbagMount", 2},
}};

// One damaging touch: where it struck, what it takes off, whether it pays and sounds.
struct Blow {
  eng::Vec2 at;
  double amount;
  bool pays;
  bool sounds;
};

bool standing(const Entity& e) {
  return e.num("hp"_f) > 0;
}

void smoke(World& w, eng::Vec2 at) {
  w.effects().burst(eng::EffectKind::Smoke, eng::EffectSize::Medium, at, eng::kDarkGrey);
}

void raise_high_score(Campaign& c) {
  if (c.score >= c.hiscore) c.hiscore = c.score;
}

// Hit marks scattered up to `spread` px from the centre on each axis.
void hit_marks(World& w, eng::Vec2 centre, double spread, int count) {
  for (int i = 0; i < count; ++i) {
    const double x = centre.x + w.rng().random_range(-spread, spread);
    const double y = centre.y + w.rng().random_range(-spread, spread);
    w.create("oStructureHit", x, y, 0.0);
  }
}

// Ten fragments, a supply crate one time in four and the rare drop one time in twelve.
void leave_remains(World& w, eng::Vec2 centre, double crate_depth) {
  for (int i = 0; i < 10; ++i) w.create("oFragments", centre.x, centre.y, 0.0);
  if (w.rng().irandom(3) == 0) w.create("oPickUps", centre.x, centre.y, crate_depth);
  if (w.rng().irandom(11) == 0) rare_drop(w, centre);
}

void blow_up(World& w, Entity& self, double points) {
  self.num("hp"_f) = 0;
  campaign(w).score += points;
}

void destroy_structure(World& w, Entity& self) {
  blow_up(w, self, kStructureKillPoints);
  w.audio().play(kHitSound, false);
  w.effects().burst(eng::EffectKind::Explosion, eng::EffectSize::Medium, self.pos(), eng::kOrange);
  hit_marks(w, self.pos(), 96, 8);
  self.tint = eng::kDarkGrey;
  leave_remains(w, self.pos(), -2);
  self.arm(0, kWreckFrames);
}

void destroy_weapon_structure(World& w, Entity& self) {
  blow_up(w, self, kWeaponKillPoints);
  campaign(w).enemies -= 1;
  w.audio().play(kHitSound, false);
  w.effects().burst(eng::EffectKind::Explosion, eng::EffectSize::Medium, self.pos(), eng::kOrange);
  hit_marks(w, self.pos(), 64, 6);
  leave_remains(w, self.pos(), -1);
  w.remove(self);
}

bool worn_out(const Entity& e) {
  return eng::real_le(e.num("hp"_f), 0);
}

void hit_structure(World& w, Entity& self, const Blow& b) {
  Campaign& c = campaign(w);
  smoke(w, b.at);
  if (b.sounds) w.audio().play(kHitSound, false);
  self.num("hp"_f) -= b.amount;
  hit_marks(w, self.pos(), 32, 1);
  if (b.pays) c.score += kHitPoints;
  if (worn_out(self)) destroy_structure(w, self);
  raise_high_score(c);
}

void show_wear(World& w, Entity& e) {
  if (e.sprite() == eng::kNoSprite) return;
  const std::string_view name = w.sprites().info(e.sprite()).name;
  for (const auto& [sprite, last] : kDamageFrames) {
    if (name != sprite) continue;
    if (e.frame < last) e.frame += 1;
    return;
  }
}

void hit_weapon_structure(World& w, Entity& self, const Blow& b) {
  Campaign& c = campaign(w);
  smoke(w, b.at);
  if (b.sounds) w.audio().play(kHitSound, false);
  self.num("hp"_f) -= b.amount;
  show_wear(w, self);
  if (b.pays) c.score += kHitPoints;
  if (worn_out(self)) destroy_weapon_structure(w, self);
  raise_high_score(c);
}

// A burst harms the first member that touches it while unspent; a member spends and removes it.
bool spend(Entity& burst) {
  if (burst.num("explode"_f) != 0) return false;
  burst.num("explode"_f) = 1;
  return true;
}

eng::ContactHandler structure_rule(Hit hit) {
  return [hit](World& w, Entity& self, Entity& shot) {
    const bool up = standing(self);
    const double power = firepower(campaign(w));
    switch (hit) {
      case Hit::Shell:
      case Hit::HeavyRound:
        if (up) hit_structure(w, self, {shot.pos(), power, true, hit == Hit::HeavyRound});
        // A wreck still stops shells; a heavy round stops itself at any structure.
        if (up || hit == Hit::Shell) w.remove(shot);
        return;
      case Hit::Blast:
        if (up) hit_structure(w, self, {shot.pos(), 1, false, false});
        return;
      case Hit::Burst:
        if (!spend(shot)) return;
        if (up) hit_structure(w, self, {shot.pos(), 1, false, false});
        w.remove(shot);
        return;
      case Hit::LightRound:
        if (up) smoke(w, self.pos());
        w.remove(shot);
        return;
    }
  };
}

eng::ContactHandler weapon_structure_rule(Hit hit) {
  return [hit](World& w, Entity& self, Entity& shot) {
    const bool up = standing(self);
    const double power = firepower(campaign(w));
    switch (hit) {
      case Hit::Shell:
      case Hit::HeavyRound:
        if (!up) return;
        hit_weapon_structure(w, self, {shot.pos(), power, true, true});
        w.remove(shot);
        return;
      case Hit::Blast:
        if (up) hit_weapon_structure(w, self, {shot.pos(), power, false, true});
        return;
      case Hit::Burst:
        if (!spend(shot)) return;
        if (up) hit_weapon_structure(w, self, {shot.pos(), 1, false, false});
        w.remove(shot);
        return;
      case Hit::LightRound:
        if (up) smoke(w, self.pos());
        w.remove(shot);
        return;
    }
  };
}

// "HP n" above the member, wrecks included, over everything drawn in the world.
void hp_label(World& w, Entity& e) {
  const double height =
      e.sprite() == eng::kNoSprite ? 0 : w.sprites().info(e.sprite()).cell_h * std::abs(e.yscale());
  w.canvas().text({e.x(), e.y() - (height / 2 + 8)}, "HP " + eng::number_text(e.num("hp"_f)),
                  eng::centred(eng::Font::F2, eng::kYellow));
}

eng::Kind group(const char* name, eng::ContactHandler (*rule)(Hit)) {
  eng::Kind k = eng::Kind(name).shown_field("hp", 0.0).on_end_draw(hp_label);
  for (const auto& [kind, hit] : kHits) k.on_contact(kind, rule(hit));
  return k;
}

}  // namespace

void rare_drop(World& w, eng::Vec2 at) {
  const char* kind = w.rng().choose({"oSpawnFunds", "oSpawnFunds", "oSpawnFunds", "oStar"});
  w.create(kind, at.x, at.y, 0.0);
}

void register_structures(World& w) {
  // A wreck's timer 0 clears it away.
  w.define(
      group("oStatics", structure_rule).on_timer(0, [](World& ww, Entity& e) { ww.remove(e); }));
  w.define(group("oWeaponStatics", weapon_structure_rule));
}

}  // namespace game
