#include "game/world/scenery.hpp"

#include <array>

#include "game/state/asset_names.hpp"
#include "game/state/kinds.hpp"
#include "game/state/scene_properties.hpp"
#include "game/world/shot_families.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::World;

bool lies_on(World& w, const Entity& e, GameKind kind) {
  return w.at_point(kind, e.pos()) != nullptr;
}

// A tree never grows through a building, the title picture or a menu button.
constexpr std::array<GameKind, 5> kTreeGivesWayTo{oStatics, oWeaponStatics, oFoundation, oTitle,
                                                  oMenuButton};

bool tree_stands_on_something(World& w, const Entity& tree) {
  for (GameKind k : kTreeGivesWayTo)
    if (w.meeting(tree, tree.pos(), k)) return true;
  return false;
}

void random_angle(World& w, Entity& e) { e.set_angle(w.rng().random_range(0, 360)); }

// The layout's enemy tanks take the field before the scenery is scattered; a tree or a
// hedgehog never grows over one, or it would hold the tank for good.
bool covers_enemy_tank(World& w, const Entity& e) {
  return w.meeting(e, e.pos(), oTank_ai) != nullptr;
}

void tree_create(World& w, Entity& self) {
  if (!w.place_free(self, self.pos()) || covers_enemy_tank(w, self)) {
    w.remove(self);
    return;
  }
  if (w.scene().has(kBattlefield) && w.rng().one_in(10)) {
    w.remove(self);
    w.create(oHedgehog, self.x(), self.y(), -1.0);
    return;
  }
  random_angle(w, self);
  self.set_frame_speed(0);
  self.frame = static_cast<double>(w.rng().choose({0, 2, 4, 6}));
  // Turned, the tree's outline reaches further: it must still leave the enemy tanks clear.
  if (lies_on(w, self, oTank1) || lies_on(w, self, oDirtRoad) || covers_enemy_tank(w, self))
    w.remove(self);
  // A tree brings a soldier now and then, even one that was just cleared off the road.
  if (w.rng().one_in(500)) {
    const double x = self.x() + w.rng().random_range(-24, 24);
    const double y = self.y() + w.rng().random_range(-24, 24);
    w.create(oSoldier1, x, y, 0.0);
  }
}

// A standing tree's shadows, cast onto the ground: once or twice by how it stands. They stay
// with the ground layer for as long as the tree looks the same.
constexpr double kTreeShadowReach = 6;
void tree_shadows(eng::Canvas& c, const eng::GroundLook& l) {
  const int frame = static_cast<int>(l.frame);
  auto shadow = [&](double d) {
    c.sprite({l.sprite,
              l.frame,
              {l.pos.x + d, l.pos.y - d},
              l.xscale,
              l.yscale,
              l.angle,
              eng::kBlack,
              0.5});
  };
  if (frame != 4) shadow(kTreeShadowReach);
  if (frame == 4 || frame == 6) shadow(3);
}

// A hedgehog stays only where nothing covers it: at its creation and again 30 frames later,
// when the buildings and emplacements made after it stand too.
void hedgehog_clear(World& w, Entity& self) {
  if (!w.place_free(self, self.pos()) || covers_enemy_tank(w, self) || lies_on(w, self, oTank1) ||
      lies_on(w, self, oDirtRoad) || lies_on(w, self, oStatics) || lies_on(w, self, oWeaponStatics))
    w.remove(self);
}

// A hedgehog takes its second look when this runs out.
constexpr int kSecondLookTimer = 0;

void hedgehog_create(World& w, Entity& self) {
  self.set_frame_speed(0);
  self.arm(kSecondLookTimer, 30);
  hedgehog_clear(w, self);
}

void hedgehog_draw(World& w, Entity& e) { w.draw_self_with_shadow(e, 2); }

void rock_create(World& w, Entity& self) {
  if (lies_on(w, self, oDirtRoad)) {
    w.remove(self);
    return;
  }
  random_angle(w, self);
  self.set_frame_speed(0);
  self.frame = static_cast<double>(w.rng().irandom(1));
  if (self.frame == 1) {
    const double s = w.rng().random_range(0.1, 1);
    self.set_scale(s, s);
  }
}

void shrub_create(World& w, Entity& self) {
  self.set_frame_speed(0);
  self.frame = static_cast<double>(w.rng().irandom(4));
  if (self.frame == 3) random_angle(w, self);
  if (lies_on(w, self, oDirtRoad)) w.remove(self);
}

void smoke_at(World& w, const Entity& e) {
  w.effects().burst(eng::EffectKind::Smoke, eng::EffectSize::Medium, e.pos(), eng::kDarkGrey);
  w.effects().burst(eng::EffectKind::RisingSmoke, eng::EffectSize::Medium, e.pos(), eng::kGrey);
}

// A cannon shell marks an intact tree (its next frame is the same tree damaged) and stops
// there; the rest of the player's fire flies on, over or through the crown.
void tree_shot(World& w, Entity& self, Entity& shell) {
  if (strike_of(shell) != Strike::Shell) return;
  if (static_cast<int>(self.frame) % 2 == 0) {
    smoke_at(w, self);
    self.frame += 1;
  }
  w.remove(shell);
}

// A hedgehog stops cannon shells and rounds and takes no harm; howitzer shells fly over it.
void hedgehog_shot(World& w, Entity& self, Entity& shot) {
  switch (strike_of(shot)) {
    case Strike::Shell:
    case Strike::HeavyRound:
    case Strike::TwinRound:
    case Strike::LightRound:
      break;
    case Strike::Howitzer:
    case Strike::Blast:
    case Strike::Burst:
    case Strike::Rifle:
      return;
  }
  smoke_at(w, self);
  w.remove(shot);
}

// Rows of trees along the four edges, each planted by its own rules.
void tree_borders_create(World& w, Entity&) {
  const double right = w.scene_width() - 64, bottom = w.scene_height() - 64;
  for (int i = 0; i < 40; ++i) {
    w.create(oTree, 64.0 * i, 0, 0.0);
    w.create(oTree, 64.0 * i, bottom, 0.0);
  }
  for (int i = 0; i < 24; ++i) {
    w.create(oTree, 0, 64.0 * i, 0.0);
    w.create(oTree, right, 64.0 * i, 0.0);
  }
}

void flattened(World& w, Entity& self, double frame) {
  w.audio().play(sndTreeCrack, false);
  self.set_frame_speed(0);
  self.frame = frame;
  self.depth = 1;
}

}  // namespace

void clear_scenery_off_buildings(World& w) {
  w.for_each(oTree, [&](Entity& tree) {
    if (tree_stands_on_something(w, tree)) w.remove(tree);
  });
  w.for_each(oHedgehog, [&](Entity& hedgehog) { hedgehog_clear(w, hedgehog); });
}

void register_scenery(World& w) {
  w.define(eng::Kind(oDirtRoad).sprite(sDirtRoad).depth(4).ground().on_create(
      [](World&, Entity& e) { e.set_frame_speed(0); }));
  eng::Kind tree = eng::Kind(oTree)
                       .sprite(sTree)
                       .solid()
                       .on_create(tree_create)
                       .ground_shadow(tree_shadows, kTreeShadowReach);
  for (GameKind k : kTreeGivesWayTo)
    tree.on_contact(k, [](World& ww, Entity& self, Entity&) { ww.remove(self); });
  tree.on_contact(oPlayerShots, tree_shot);
  w.define(std::move(tree));
  w.define(eng::Kind(oTreeBorders).on_create(tree_borders_create));
  w.define(eng::Kind(oTreeDown).sprite(sTree).on_create([](World& ww, Entity& e) {
    flattened(ww, e, 8);
    random_angle(ww, e);
  }));
  // An anti-tank obstacle stops what cannot flatten it, as a standing tree does.
  eng::Kind hedgehog = eng::Kind(oHedgehog)
                           .sprite(sHedgehog)
                           .solid()
                           .on_create(hedgehog_create)
                           .on_timer(kSecondLookTimer, hedgehog_clear)
                           .on_draw(hedgehog_draw);
  hedgehog.on_contact(oPlayerShots, hedgehog_shot);
  w.define(std::move(hedgehog));
  w.define(eng::Kind(oHedgehogDown)
               .sprite(sHedgehog)
               .on_create([](World& ww, Entity& e) { flattened(ww, e, 1); })
               .on_draw(hedgehog_draw));
  w.define(eng::Kind(oRocks).sprite(sRocks).ground().on_create(rock_create));
  w.define(eng::Kind(oShrubs).sprite(sShrubs).ground().on_create(shrub_create));
}

}  // namespace game
