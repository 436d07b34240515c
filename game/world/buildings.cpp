#include "game/world/buildings.hpp"

#include <array>
#include <optional>
#include <span>
#include <utility>

#include "engine/reals.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/game_state.hpp"
#include "game/state/kinds.hpp"
#include "game/state/usable_stats.hpp"
#include "game/world/debris.hpp"
#include "game/world/shot_families.hpp"
#include "game/world/structures.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::World;
using namespace eng::literals;

constexpr const char* kBlastSound = sndBunkerExplosion;
constexpr double kTentKillPoints = 100;
constexpr int kWreckFrames = 60;  // a grenade-wrecked tent goes with the structures' removal timer
// Beside the structures' wreck timer, a wrecked tent smoulders on its own.
constexpr int kSmoulderTimer = 1;
// A block's hit lasts two frames.
constexpr int kBlockHitTimer = 0;

int between(World& w, int a, int b) { return static_cast<int>(w.rng().irandom_range(a, b)); }

// The sprite in black a little to the right and up, then the sprite.
void draw_with_shadow(World& w, const Entity& e, double d) {
  const eng::Vec2 at{e.x() + d, e.y() - d};
  w.canvas().sprite(
      {e.sprite(), e.frame, at, e.xscale(), e.yscale(), e.angle(), eng::kBlack, 0.25});
  w.draw_self(e);
}

eng::Handler shadowed(double d) {
  return [d](World& w, Entity& e) { draw_with_shadow(w, e, d); };
}

double either_way_round(World& w) { return w.rng().choose({0.0, 90.0}); }

// ---- Placement markers ----

// A camp: a house of either kind, a supply tent, a block house or the watchtower over them.
constexpr std::array<GameKind, 5> kCampSites{oBuilding1, oBuilding2, oTent, oFoundation, oTower};
// A strongpoint: one of the five emplacements or a tank.
constexpr std::array<GameKind, 6> kGunSites{oBunker,      oHeavyBunker, oMgMount,
                                            oAntiTankGun, oTower,       oTank_ai};

void become_one_of(World& w, Entity& marker, std::span<const GameKind> kinds) {
  w.change_kind(marker, w.rng().choose(kinds));
}

// Half the markers leave nothing, so no two levels look alike.
void placement_create(World& w, Entity& self) {
  self.num("hp"_f) = 0;
  self.depth = 2;
  switch (w.rng().irandom(3)) {
    case 0:
      become_one_of(w, self, kCampSites);
      return;
    case 1:
      become_one_of(w, self, kGunSites);
      return;
    default:
      w.remove(self);
  }
}

// ---- Houses and their guards ----

// One soldier keeps watch at a corner of every house and tent.
void post_guard(World& w, const Entity& site) {
  static constexpr std::array<eng::Vec2, 4> kPosts{{{-96, -96}, {96, 96}, {-96, 96}, {96, -96}}};
  const eng::Vec2 post = kPosts[static_cast<std::size_t>(w.rng().irandom(3))];
  w.create(oSoldier1, site.x() + post.x, site.y() + post.y, 0.0);
}

struct House {
  GameKind kind;
  const char* sprite;
  int last_frame;
  int upright_frame;  // a look whose roof markings read only one way up keeps angle 0; -1: none
};

constexpr std::array<House, 2> kHouses{{
    {oBuilding1, sBuilding1, 2, -1},
    {oBuilding2, sBuilding2, 4, 4},
}};

void house_create(World& w, Entity& self, const House& h) {
  self.num("hp"_f) = 12;
  self.set_frame_speed(0);
  self.frame = static_cast<double>(w.rng().irandom(h.last_frame));
  if (static_cast<int>(self.frame) != h.upright_frame) self.set_angle(either_way_round(w));
  post_guard(w, self);
}

eng::Kind house(const House& h) {
  return eng::Kind(h.kind)
      .parent(oStatics)
      .sprite(h.sprite)
      .on_create([h](World& w, Entity& self) { house_create(w, self, h); })
      .on_draw(shadowed(10));
}

// ---- Tents ----

enum class TentHit {
  Shell,       // cannon and howitzer shells, heavy machine-gun rounds: firepower, a hit mark
  TwinRound,   // twin machine-gun rounds: firepower, no mark
  LightRound,  // machine-gun rounds: one hit point, a hit mark
  Blast,       // the missile's blast, every frame it overlaps: firepower; the tent stays
  Burst,       // the crewman's grenade burst, once while unspent: one hit point; the tent stays
};

// The crewman's rifle bullet stops at the tent unharmed, by its own rule: none.
std::optional<TentHit> tent_hit_of(const Entity& shot) {
  switch (strike_of(shot)) {
    case Strike::Shell:
    case Strike::Howitzer:
    case Strike::HeavyRound:
      return TentHit::Shell;
    case Strike::TwinRound:
      return TentHit::TwinRound;
    case Strike::LightRound:
      return TentHit::LightRound;
    case Strike::Blast:
      return TentHit::Blast;
    case Strike::Burst:
      return TentHit::Burst;
    case Strike::Rifle:
      break;
  }
  return std::nullopt;
}

bool leaves_wreck(TentHit hit) { return hit == TentHit::Blast || hit == TentHit::Burst; }

void tent_create(World& w, Entity& self) {
  self.num("hp"_f) = 4;
  self.set_frame_speed(0);
  self.set_angle(either_way_round(w));
  post_guard(w, self);
}

void destroy_tent(World& w, Entity& self, TentHit by) {
  Campaign& c = campaign(w);
  self.num("hp"_f) = 0;
  // Only the missile's kill lifts the high score at once; the others wait for the next award.
  if (by == TentHit::Blast)
    score_award(c, kTentKillPoints);
  else
    c.score += kTentKillPoints;
  w.audio().play(kBlastSound, false);
  explosion(w, self.pos());
  hit_marks(w, self.pos(), 64, 6);
  fragments(w, self.pos(), 10);
  if (leaves_wreck(by)) {
    self.tint = eng::kDarkGrey;
    self.arm(kSmoulderTimer, between(w, 1, 30));
  }
  if (by == TentHit::Burst) {
    if (w.rng().one_in(10)) w.create(oPickUps, self.x(), self.y(), -1.0);
    if (w.rng().one_in(25)) rare_drop(w, self.pos());
    self.arm(kWreckTimer, kWreckFrames);
  }
}

void tent_hit(World& w, Entity& self, Entity& shot) {
  const auto struck = tent_hit_of(shot);
  if (!struck) return;
  const TentHit hit = *struck;
  if (hit == TentHit::Burst) {
    if (shot.num("explode"_f) != 0) return;
    shot.num("explode"_f) = 1;
  }
  if (self.num("hp"_f) > 0) {
    smoke(w, shot.pos(), eng::EffectSize::Medium, eng::kDarkGrey);
    const bool light = hit == TentHit::LightRound || hit == TentHit::Burst;
    self.num("hp"_f) -= light ? 1 : firepower(campaign(w));
    if (hit != TentHit::TwinRound) hit_marks(w, self.pos(), 32, 1);
    if (eng::real_le(self.num("hp"_f), 0)) destroy_tent(w, self, hit);
  }
  if (hit == TentHit::Blast) return;
  w.remove(shot);
  if (hit == TentHit::Burst) return;
  // Any shell or round blows the tent apart, standing or wrecked, and its supplies spill out.
  w.create(oPickUps, self.x(), self.y(), -2.0);
  w.remove(self);
}

eng::Kind tent() {
  eng::Kind k =
      eng::Kind(oTent)
          .parent(oStatics)
          .sprite(sTent)
          .on_create(tent_create)
          .on_timer(kSmoulderTimer, [](World& w, Entity& e) { smoulder(w, e, kSmoulderTimer); })
          .on_contact(oPlayerShots, tent_hit)
          .on_draw(shadowed(4));
  return k;
}

// ---- Block houses ----

constexpr std::array<double, 4> kBlockColumns{-48, -16, 16, 48};

// Four rows of four blocks; the front row is a dark wall with windows and doors laid over it.
void foundation_create(World& w, Entity& self) {
  self.set_scale(self.xscale() + 0.1, self.yscale() + 0.1);
  auto block = [&](double dx, double dy, double depth) -> Entity& {
    return w.create(oBuildBlock, self.x() + dx, self.y() + dy, depth);
  };
  for (double dy : {-48.0, -16.0, 16.0})
    for (double dx : kBlockColumns) block(dx, dy, -1);
  for (double dx : kBlockColumns) {
    Entity& wall = block(dx, 48, -1);
    wall.tint = eng::kDarkGrey;
    wall.frame = 0;
  }
  for (double dx : kBlockColumns) block(dx, 48, -2).frame = w.rng().choose({4.0, 5.0, 6.0});
}

// Mostly plain roof, now and then a vent, a hatch or a water tank.
void block_create(World& w, Entity& self) {
  self.set_frame_speed(0);
  const double fitted = static_cast<double>(w.rng().irandom(3));
  self.frame = w.rng().choose({0.0, 0.0, 0.0, 0.0, 0.0, fitted});
}

void destroy_block(World& w, Entity& self, eng::Vec2 struck_at) {
  smoke(w, struck_at, eng::EffectSize::Medium, eng::kDarkGrey);
  explosion(w, self.pos());
  fragments(w, self.pos(), 2);
  if (w.rng().one_in(12)) w.create(oPickUps, self.x(), self.y(), -1.0);
  if (w.rng().one_in(30)) rare_drop(w, self.pos());
  w.remove(self);
}

// A shell stops where it struck; for two frames it takes every block it lies on.
void block_struck(World& w, Entity&, Entity& shot) {
  w.audio().play(kBlastSound, false);
  w.change_kind(shot, oBuildBlockHit);
}

void block_broken(World& w, Entity& self, Entity& by) { destroy_block(w, self, by.pos()); }

// What cannot break a block is stopped by it.
void block_stops(World& w, const Entity& self, Entity& shot, eng::EffectSize size,
                 eng::Color colour, bool smoke_at_block) {
  smoke(w, smoke_at_block ? self.pos() : shot.pos(), size, colour);
  w.remove(shot);
}

void block_meets_player_fire(World& w, Entity& self, Entity& shot) {
  switch (strike_of(shot)) {
    case Strike::Shell:
    case Strike::Howitzer:
    case Strike::HeavyRound:
    case Strike::TwinRound:
      block_struck(w, self, shot);
      return;
    case Strike::Blast:
      w.audio().play(kBlastSound, false);
      destroy_block(w, self, shot.pos());
      return;
    // Every block a burst reaches goes: the burst is never spent on them.
    case Strike::Burst:
      block_broken(w, self, shot);
      return;
    case Strike::LightRound:
      block_stops(w, self, shot, eng::EffectSize::Medium, eng::kDarkGrey, true);
      return;
    case Strike::Rifle:
      return;  // it flies on
  }
}

// The infantry's and the bunkers' fire stops at a block in a small grey puff; the rest stops on
// its own or flies on.
void block_meets_enemy_fire(World& w, Entity& self, Entity& shot) {
  if (enemy_hit_of(shot).strike == EnemyStrike::Fixed)
    block_stops(w, self, shot, eng::EffectSize::Small, eng::kGrey, false);
}

eng::Kind build_block() {
  return eng::Kind(oBuildBlock)
      .sprite(sBuildBlock)
      .on_create(block_create)
      .on_contact(oPlayerShots, block_meets_player_fire)
      .on_contact(oBuildBlockHit, block_broken)
      .on_contact(oEnemyShots, block_meets_enemy_fire);
}

eng::Kind block_hit() {
  return eng::Kind(oBuildBlockHit)
      .on_create([](World&, Entity& e) {
        e.set_speed(0);
        e.arm(kBlockHitTimer, 2);
      })
      .on_timer(kBlockHitTimer, [](World& w, Entity& e) { w.remove(e); });
}

}  // namespace

void register_buildings(World& w) {
  w.define(eng::Kind(oPlacement).shown_field("hp", 0.0).on_create(placement_create));
  for (const House& h : kHouses) w.define(house(h));
  w.define(tent());
  w.define(eng::Kind(oFoundation)
               .sprite(sFoundation)
               .on_create(foundation_create)
               .on_draw(shadowed(14)));
  w.define(build_block());
  w.define(block_hit());
}

}  // namespace game
