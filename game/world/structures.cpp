#include "game/world/structures.hpp"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "engine/reals.hpp"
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

constexpr const char* kHitSound = sndBunkerExplosion;
constexpr double kHitPoints = 25, kStructureKillPoints = 50, kWeaponKillPoints = 100;
constexpr int kWreckFrames = 60;

// How a player's projectile hurts a structure.
enum class Hit {
  Shell,       // cannon and howitzer shells, twin machine-gun rounds: firepower and 25 points
  HeavyRound,  // heavy machine-gun rounds: as a shell, with the hit sound on either group
  Blast,       // the missile's blast, on every frame it overlaps: never removed by the member
  Burst,       // the crewman's grenade burst, once while unspent
  LightRound,  // machine-gun rounds: a puff of smoke and nothing more
  None,        // the crewman's rifle bullet stops at structures unharmed, by its own rule
};

Hit hit_of(const Entity& shot) {
  switch (strike_of(shot)) {
    case Strike::Shell:
    case Strike::Howitzer:
    case Strike::TwinRound:
      return Hit::Shell;
    case Strike::HeavyRound:
      return Hit::HeavyRound;
    case Strike::Blast:
      return Hit::Blast;
    case Strike::Burst:
      return Hit::Burst;
    case Strike::LightRound:
      return Hit::LightRound;
    case Strike::Rifle:
      break;
  }
  return Hit::None;
}

// One damaging touch: where it struck, what it takes off, whether it pays and sounds.
struct Blow {
  eng::Vec2 at;
  double amount;
  bool pays;
  bool sounds;
};

bool standing(const Entity& e) { return e.num("hp"_f) > 0; }

void dark_smoke(World& w, eng::Vec2 at) { smoke(w, at, eng::EffectSize::Medium, eng::kDarkGrey); }

// Ten fragments, a supply crate one time in four and the rare drop one time in twelve.
void leave_remains(World& w, eng::Vec2 centre, double crate_depth) {
  fragments(w, centre, 10);
  if (w.rng().one_in(4)) w.create(oPickUps, centre.x, centre.y, crate_depth);
  if (w.rng().one_in(12)) rare_drop(w, centre);
}

void blow_up(World& w, Entity& self, double points) {
  self.num("hp"_f) = 0;
  campaign(w).score += points;
}

void destroy_structure(World& w, Entity& self) {
  blow_up(w, self, kStructureKillPoints);
  w.audio().play(kHitSound, false);
  explosion(w, self.pos());
  hit_marks(w, self.pos(), 96, 8);
  self.tint = eng::kDarkGrey;
  leave_remains(w, self.pos(), -2);
  self.arm(kWreckTimer, kWreckFrames);
}

void destroy_weapon_structure(World& w, Entity& self) {
  blow_up(w, self, kWeaponKillPoints);
  count_destroyed_enemy(campaign(w));
  w.audio().play(kHitSound, false);
  explosion(w, self.pos());
  hit_marks(w, self.pos(), 64, 6);
  leave_remains(w, self.pos(), -1);
  w.remove(self);
}

bool worn_out(const Entity& e) { return eng::real_le(e.num("hp"_f), 0); }

// A scorch where a structure was hit.
void scorch(World& w, Entity& self) { hit_marks(w, self.pos(), 32, 1); }

// A weapon structure's sprite shows the hits taken: one frame further each, up to its last.
void show_wear(World& w, Entity& e) {
  if (e.sprite() == eng::kNoSprite) return;
  const int last = w.sprites().info(e.sprite()).frames - 1;
  if (e.frame < last) e.frame += 1;
}

// What sets the two groups apart under fire.
struct Group {
  bool shells_sound;              // every shell's hit sounds, not only a heavy round's
  bool wrecks_stop_shells;        // a wreck still stops shells (heavy rounds fly on)
  bool blast_takes_firepower;     // the missile's blast takes the firepower and sounds, not 1 point
  void (*mark)(World&, Entity&);  // what a hit leaves on the member
  void (*destroy)(World&, Entity&);  // once no hit points are left
};

constexpr Group kStructures{false, true, false, scorch, destroy_structure};
constexpr Group kWeaponStructures{true, false, true, show_wear, destroy_weapon_structure};

void take_hit(World& w, Entity& self, const Group& g, const Blow& b) {
  Campaign& c = campaign(w);
  dark_smoke(w, b.at);
  if (b.sounds) w.audio().play(kHitSound, false);
  self.num("hp"_f) -= b.amount;
  g.mark(w, self);
  if (b.pays) c.score += kHitPoints;
  if (worn_out(self)) g.destroy(w, self);
  raise_high_score(c);
}

// A burst harms the first member that touches it while unspent; a member spends and removes it.
bool spend(Entity& burst) {
  if (burst.num("explode"_f) != 0) return false;
  burst.num("explode"_f) = 1;
  return true;
}

void group_rule(World& w, Entity& self, Entity& shot, const Group& g) {
  const Hit hit = hit_of(shot);
  const bool up = standing(self);
  const double power = firepower(campaign(w));
  switch (hit) {
    case Hit::Shell:
    case Hit::HeavyRound:
      if (up) {
        take_hit(w, self, g, {shot.pos(), power, true, g.shells_sound || hit == Hit::HeavyRound});
      }
      if (up || (g.wrecks_stop_shells && hit == Hit::Shell)) w.remove(shot);
      return;
    case Hit::Blast:
      if (up) {
        const bool full = g.blast_takes_firepower;
        take_hit(w, self, g, {shot.pos(), full ? power : 1, false, full});
      }
      return;
    case Hit::Burst:
      if (!spend(shot)) return;
      if (up) take_hit(w, self, g, {shot.pos(), 1, false, false});
      w.remove(shot);
      return;
    case Hit::LightRound:
      if (up) dark_smoke(w, self.pos());
      w.remove(shot);
      return;
    case Hit::None:
      return;
  }
}

// "HP n" above the member, wrecks included, over everything drawn in the world.
void hp_label(World& w, Entity& e) {
  const double height =
      e.sprite() == eng::kNoSprite ? 0 : w.sprites().info(e.sprite()).cell_h * std::abs(e.yscale());
  w.canvas().text({e.x(), e.y() - (height / 2 + 8)}, "HP " + eng::number_text(e.num("hp"_f)),
                  eng::centred(eng::Font::F2, eng::kYellow));
}

eng::Kind group(GameKind name, const Group& g) {
  return eng::Kind(name).shown_field("hp", 0.0).on_end_draw(hp_label).on_contact(
      oPlayerShots, [&g](World& w, Entity& self, Entity& shot) { group_rule(w, self, shot, g); });
}

}  // namespace

void rare_drop(World& w, eng::Vec2 at) {
  const GameKind kind = w.rng().choose({oSpawnFunds, oSpawnFunds, oSpawnFunds, oStar});
  w.create(kind, at.x, at.y, 0.0);
}

void register_structures(World& w) {
  w.define(group(oStatics, kStructures).on_timer(kWreckTimer, [](World& ww, Entity& e) {
    ww.remove(e);
  }));
  w.define(group(oWeaponStatics, kWeaponStructures));
}

}  // namespace game
