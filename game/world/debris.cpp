/*
 * Turns hits and kills into visible leftovers: short-lived particle bursts, and entities that
 * smoke or fly on their own timers. The free functions are the entry points for other code; those
 * that leave entities only create them, and the create handlers registered at the end randomise
 * their look and arm their timers. Smoking is a chain in which each timer handler emits a puff and
 * arms the same timer again, so it runs until that timer is disarmed or the entity is removed. The
 * kinds must therefore be registered before a hit or kill asks for them.
 */
#include "game/world/debris.hpp"

#include <array>

#include "game/state/asset_names.hpp"
#include "game/state/kinds.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::World;

// A hit mark smokes at every puff of its timer until it stops smoking.
enum HitMarkTimer { kPuffTimer, kStopSmokingTimer };
// A fragment flies until it comes to rest, smoulders at every ember, and is gone at the end.
enum FragmentTimer { kRestTimer, kEmberTimer, kGoneTimer };

int between(World& w, int a, int b) { return static_cast<int>(w.rng().irandom_range(a, b)); }

void random_angle(World& w, Entity& e) { e.set_angle(w.rng().random_range(0, 360)); }

// One draw serves both axes, so the sprite keeps its proportions.
void random_scale(World& w, Entity& e, double low, double high) {
  const double s = w.rng().random_range(low, high);
  e.set_scale(s, s);
}

void hit_mark_create(World& w, Entity& self) {
  w.audio().play(sndHitExplosion, false);
  self.depth = 0;
  random_angle(w, self);
  random_scale(w, self, 0.25, 1);
  self.arm(kPuffTimer, between(w, 2, 15));
  // With gaps of 2 to 15 frames, 180 frames give roughly 12 to 90 puffs.
  self.arm(kStopSmokingTimer, 180);
}

// The scorch smokes in greys, dark grey twice as often as the others.
void hit_mark_smoke(World& w, Entity& self) {
  static constexpr std::array<eng::Color, 4> kSmoke{eng::kSilver, eng::kGrey, eng::kDarkGrey,
                                                    eng::kDarkGrey};
  const double x = self.x() + w.rng().random_range(-4, 4);
  w.effects().burst(eng::EffectKind::RisingSmoke, eng::EffectSize::Medium, {x, self.y()},
                    w.rng().choose(std::span<const eng::Color>(kSmoke)));
  self.arm(kPuffTimer, between(w, 2, 15));
}

void fragment_create(World& w, Entity& self) {
  static constexpr std::array<eng::Color, 3> kTints{eng::kWhite, eng::kGrey, eng::kDarkGrey};
  random_scale(w, self, 1, 4);
  self.tint = w.rng().choose(std::span<const eng::Color>(kTints));
  random_angle(w, self);
  // The flight follows the angle just drawn, so the angle has to be set first.
  self.set_direction(self.angle());
  self.set_speed(10);
  self.arm(kRestTimer, between(w, 15, 30));
  // The longest flight is 30 frames and the shortest life is 30, so a fragment is not due to
  // vanish before it is due to rest.
  self.arm(kGoneTimer, between(w, 30, 120));
}

// A fragment at rest smokes now and then, one time in three.
void fragment_smoulder(World& w, Entity& self) {
  self.set_speed(0);
  if (w.rng().one_in(3))
    w.effects().burst(eng::EffectKind::RisingSmoke, eng::EffectSize::Small, self.pos(), eng::kGrey);
  // Armed whether or not a puff came out; inside the condition, the first miss would end the
  // smouldering.
  self.arm(kEmberTimer, between(w, 15, 30));
}

}  // namespace

void smoke(World& w, eng::Vec2 at, eng::EffectSize size, eng::Color colour) {
  w.effects().burst(eng::EffectKind::Smoke, size, at, colour);
}

void explosion(World& w, eng::Vec2 at) {
  w.effects().burst(eng::EffectKind::Explosion, eng::EffectSize::Medium, at, eng::kOrange);
}

// The scatter fills a square, not a circle: a spread of 64 covers 128 by 128 pixels. A count of
// zero or less leaves no marks.
void hit_marks(World& w, eng::Vec2 centre, double spread, long long count, double depth) {
  for (long long i = 0; i < count; ++i) {
    const double x = centre.x + w.rng().random_range(-spread, spread);
    const double y = centre.y + w.rng().random_range(-spread, spread);
    w.create(oStructureHit, x, y, depth);
  }
}

void fragments(World& w, eng::Vec2 at, int count) {
  // All start at the same point; the random direction each draws on creation drives them apart.
  for (int i = 0; i < count; ++i) w.create(oFragments, at.x, at.y, 0.0);
}

void smoulder(World& w, Entity& wreck, int timer) {
  const double x = wreck.x() + w.rng().random_range(-12, 12);
  w.effects().burst(eng::EffectKind::RisingSmoke, eng::EffectSize::Medium, {x, wreck.y()},
                    eng::kBlack);
  // The smoke goes on only if the wreck's kind handles this timer by calling here again, as the
  // tent does.
  wreck.arm(timer, between(w, 4, 30));
}

void register_debris(World& w) {
  // Arming the puff timer with -1 breaks the chain; the mark itself stays, and touching a tree
  // removes it.
  w.define(eng::Kind(oStructureHit)
               .sprite(sStructureHit)
               .on_create(hit_mark_create)
               .on_timer(kPuffTimer, hit_mark_smoke)
               .on_timer(kStopSmokingTimer, [](World&, Entity& e) { e.arm(kPuffTimer, -1); })
               .on_contact(oTree, [](World& ww, Entity& self, Entity&) { ww.remove(self); }));
  // Rest and ember share a handler: the first call halts the fragment and starts the ember chain.
  w.define(eng::Kind(oFragments)
               .sprite(sFragments)
               .on_create(fragment_create)
               .on_timer(kRestTimer, fragment_smoulder)
               .on_timer(kEmberTimer, fragment_smoulder)
               .on_timer(kGoneTimer, [](World& ww, Entity& e) { ww.remove(e); }));
  w.define(eng::Kind(oStructureHole).sprite(sStructureHole).on_create([](World& ww, Entity& e) {
    random_angle(ww, e);
    e.set_speed(0);
  }));
}

}  // namespace game
