// What the enemy fires: each projectile's sound, damage field and life, what stops it, the
// rocket's trail, and the hand grenade's flight, rest on the tank and burst.
#include "game/enemy/enemy_fire.hpp"

#include <cmath>
#include <string>

#include "../quiet_battle.hpp"
#include "engine/geometry.hpp"

using eng::Entity;
using eng::Vec2;
using namespace eng::literals;

namespace {

// The hull's centre in these battles; the distances worked out below rely on it.
constexpr Vec2 kTank{1000, 700};

class EnemyFire : public test::QuietBattle {
 protected:
  void SetUp() override {
    QuietBattle::SetUp();
    // A build block with nothing of its own but a sprite, which stands in for the whole family in
    // the stopping test.
    world.define(eng::Kind("oTestBlock").parent(game::oBuildBlock).sprite("sStructureHole"));
  }
  // Creates the projectile directly, with no shooter, so no damage is handed over and the
  // direction and speed are the test's own.
  Entity& shoot(eng::KindId kind, Vec2 from, double direction, double speed = 8) {
    Entity& s = world.create(kind, from.x, from.y, -1.0);
    s.set_direction(direction);
    s.set_speed(speed);
    return s;
  }
  // A handle can still be asked about after its projectile is gone, which a reference cannot.
  bool alive(eng::Handle h) { return world.get(h) != nullptr; }
};

TEST_F(EnemyFire, EachKindSoundsCarriesItsDamageFieldAndLivesItsTime) {
  struct Case {
    game::GameKind kind;
    const char* sound;
    int lifetime;
    bool has_damage;
  };
  const Case cases[] = {
      {game::oAiTurretBullet1, "sndTankShot", 60, true},
      {game::oAiTurretBullet2, "sndTankShot", 60, true},
      {game::oAiTurretBullet3, "sndTankShot", 60, true},
      {game::oAiHeavyMG, "snd_heavymg", 75, true},
      {game::oAiTankTwinMg, "sndMG", 60, true},
      {game::oAiTankMg, "sndMG", 60, true},
      {game::oRifleBullet1, "sndRifle", 60, false},
      {game::oBazookaBullet, "sndBazooka", 60, false},
      {game::oBunkerMG, "sndBunkerMG", 75, false},
  };
  quiet_battle();
  for (const Case& c : cases) {
    // Several kinds share a sound, so the count is taken before each shot and compared with one
    // more.
    const int sounds = audio.count("play", c.sound);
    Entity& s = shoot(c.kind, {2000, 300}, 0, 0);  // at rest, out of everyone's way
    EXPECT_EQ(audio.count("play", c.sound), sounds + 1) << c.kind;
    EXPECT_EQ(s.has("damage"_f), c.has_damage) << c.kind;
    if (c.has_damage) {
      EXPECT_EQ(s.num("damage"_f), -1) << c.kind;  // until the shooter hands over its own
    }
    const eng::Handle h = s.handle();
    // Pins the life to the exact frame: a kind with 75 is still there after 74 frames and gone
    // after one more.
    frames(c.lifetime - 1);
    EXPECT_TRUE(alive(h)) << c.kind;
    frames(1);
    EXPECT_FALSE(alive(h)) << c.kind;
  }
}

TEST_F(EnemyFire, ShellsLeaveTheBarrelInSmokeAndFire) {
  quiet_battle();
  for (game::GameKind kind :
       {game::oAiTurretBullet1, game::oAiTurretBullet2, game::oAiTurretBullet3}) {
    // Marks where this kind's bursts begin, so those of the kinds before it are not counted.
    const std::size_t from = effects.bursts.size();
    shoot(kind, {2000, 300}, 0);
    EXPECT_EQ(bursts(eng::EffectKind::Smoke, eng::EffectSize::Small, eng::kDarkGrey, from), 1)
        << kind;
    EXPECT_EQ(bursts(eng::EffectKind::Explosion, eng::EffectSize::Small, eng::kOrange, from), 1)
        << kind;
  }
}

TEST_F(EnemyFire, WhatStopsEachKind) {
  // Emplacement has no column in the table below, because no kind is stopped by one.
  enum Target { Standing, Wreck, Block, Emplacement };
  struct Case {
    game::GameKind kind;
    bool standing, wreck, block;  // stopped by a standing structure, a wreck, a build block
  };
  const Case cases[] = {
      {game::oAiTurretBullet1, true, false, true}, {game::oAiTurretBullet2, true, false, true},
      {game::oAiTurretBullet3, true, false, true}, {game::oAiHeavyMG, true, true, true},
      {game::oAiTankTwinMg, true, false, false},   {game::oAiTankMg, true, false, false},
      {game::oRifleBullet1, true, true, true},     {game::oBazookaBullet, true, false, true},
      {game::oBunkerMG, true, true, true},
  };
  quiet_battle();
  for (const Case& c : cases) {
    for (Target t : {Standing, Wreck, Block, Emplacement}) {
      const eng::KindId target =
          t == Emplacement ? game::oBunker : world.kind(t == Block ? "oTestBlock" : "oTestHouse");
      Entity& in_the_way = world.create(target, 2000, 300, 0.0);
      // A wreck is the same house with its hit points at 0.
      if (t == Wreck) in_the_way.num("hp"_f) = 0;
      const std::size_t from = effects.bursts.size();
      // Starts 70 px left of the target; 12 frames at 8 px take it to x 2026 if nothing stops it.
      // That is far short of its lifetime, so a shot that is gone was stopped by the target.
      const eng::Handle s = shoot(c.kind, {1930, 300}, 0).handle();
      frames(12);  // 96 px: through the target and out the other side
      const bool expected = t == Standing ? c.standing
                            : t == Wreck  ? c.wreck
                            : t == Block  ? c.block
                                          : false;
      EXPECT_EQ(!alive(s), expected)
          << c.kind << " at " << target << (t == Wreck ? " (wreck)" : "");
      if (expected && t != Block) {  // blocks may put out their own puff first
        EXPECT_EQ(bursts(eng::EffectKind::Smoke, eng::EffectSize::Medium, eng::kDarkGrey, from), 1)
            << c.kind;
      }
      // A survivor and the target are both cleared away, so that the next pairing starts with an
      // empty lane.
      if (Entity* flying = world.get(s)) world.remove(*flying);
      world.remove(in_the_way);
    }
  }
}

TEST_F(EnemyFire, ShotsLeavingTheFieldAreGone) {
  quiet_battle();
  for (game::GameKind kind : {game::oAiTurretBullet2, game::oAiHeavyMG, game::oAiTankTwinMg,
                              game::oRifleBullet1, game::oBazookaBullet, game::oBunkerMG}) {
    // From x 10, three frames at 8 px lead to x -14, beyond the left edge and long before the
    // lifetime could end the shot.
    const eng::Handle s = shoot(kind, {10, 300}, 180).handle();
    frames(3);
    EXPECT_FALSE(alive(s)) << kind;
  }
}

TEST_F(EnemyFire, ARifleBulletFiredFromAfarExpiresShortOfTheTank) {
  quiet_battle(10);
  // Out of range by design: 600 px away, while 59 frames at 8 px cover 472.
  Entity& s = world.create(game::oRifleBullet1, kTank.x + 600, kTank.y, -1.0);
  game::aim_at(s, kTank, game::kEnemyShotSpeed);
  EXPECT_EQ(s.direction(), 180);
  EXPECT_EQ(s.angle(), 180);
  frames(59);
  EXPECT_NEAR(s.x(), kTank.x + 600 - 59 * 8, 1e-9);  // 128 px short of the hull's centre
  const eng::Handle h = s.handle();
  frames(1);
  EXPECT_FALSE(alive(h));
  // Further frames for a late hit to show; the armor must still be the 10 the battle began with.
  frames(30);
  EXPECT_EQ(campaign().stat[game::Stat::Armor], 10);
}

TEST_F(EnemyFire, ARocketPuffsOnceFiveFramesOut) {
  quiet_battle();
  const std::size_t from = effects.bursts.size();
  shoot(game::oBazookaBullet, {2000, 300}, 0);
  frames(4);
  EXPECT_EQ(bursts(eng::EffectKind::Smoke, eng::EffectSize::Small, eng::kGrey, from), 0);
  frames(1);
  ASSERT_EQ(bursts(eng::EffectKind::Smoke, eng::EffectSize::Small, eng::kGrey, from), 1);
  // The timer runs before the frame's movement, so on the fifth frame the rocket has made only
  // four steps and puffs at x 2032.
  EXPECT_EQ(effects.bursts.back().pos, (Vec2{2000 + 4 * 8, 300}));  // where it was as the timer ran
  // Brings the flight to 55 frames, still within the rocket's 60, so a repeating timer would have
  // shown itself.
  frames(50);
  EXPECT_EQ(bursts(eng::EffectKind::Smoke, eng::EffectSize::Small, eng::kGrey, from), 1);
}

TEST_F(EnemyFire, AGrenadeFliesOnPastWhereTheTankWasAndBurstsWhereverItIs) {
  Entity& hull = quiet_battle();
  Entity& g = shoot(game::oGrenade1, {1200, 700}, 180, game::kGrenadeThrowSpeed);
  const double spin = g.angle();
  EXPECT_EQ(spin, std::floor(spin));
  hull.set_pos(1000, 1000);  // the tank drives off before it lands
  // 59 steps of 6 px bring the grenade from 1200 to 846. On the 60th frame it bursts without
  // another step, so the burst is expected at 846 too.
  frames(59);
  EXPECT_EQ(g.angle(), spin);  // it tumbles at its throw angle, not along its flight
  EXPECT_NEAR(g.x(), 1200 - 59 * 6, 1e-9);
  frames(1);
  Entity* burst = first(game::oGrenadeExplode);
  // The entity changes its kind and is not replaced, so the reference g still holds and any handle
  // to it would as well.
  ASSERT_EQ(burst, &g);  // the grenade itself turned into its burst
  EXPECT_EQ(burst->num("explode"_f), 0);
  EXPECT_NEAR(burst->x(), 1200 - 59 * 6, 1e-9);
  EXPECT_EQ(count(game::oGrenade1), 0);
  frames(12);
  EXPECT_EQ(count(game::oGrenadeExplode), 0);  // a burst is brief
}

TEST_F(EnemyFire, AGrenadeComesToRestOnTheTankAndStaysWhenItDrivesOn) {
  Entity& hull = quiet_battle();
  Entity& g = shoot(game::oGrenade1, {1100, 700}, 180, game::kGrenadeThrowSpeed);
  // Unhindered, 20 frames at 6 px would carry it 120 px, past the hull's centre 100 px away, so a
  // speed of 0 means the hull has stopped it.
  frames(20);
  EXPECT_EQ(g.speed(), 0);
  const Vec2 rest = g.pos();
  EXPECT_TRUE(g.box().overlaps(hull.box()));
  hull.set_pos(700, 700);
  // With the 20 frames before, this makes 59: the fuse runs on while the grenade rests, and the
  // burst still comes on the 60th frame.
  frames(39);
  EXPECT_EQ(g.pos(), rest);
  frames(1);
  ASSERT_NE(first(game::oGrenadeExplode), nullptr);
  EXPECT_EQ(first(game::oGrenadeExplode)->pos(), rest);
}

TEST_F(EnemyFire, AGrenadeIsDrawnOverTheTreesItFliesUnder) {
  quiet_battle();
  // A tree now and then comes up a hedgehog: plant until one stands.
  for (int tries = 0; count(game::oTree) == 0 && tries < 50; ++tries) {
    world.for_each(game::oHedgehog, [&](Entity& h) { world.remove(h); });
    world.create(game::oTree, 1300, 500, -3.0);
  }
  ASSERT_EQ(count(game::oTree), 1);
  // Thrown at speed 0 on the tree's own spot, so the two sprites overlap.
  shoot(game::oGrenade1, {1300, 500}, 0, 0);
  frames(1);
  // Indexes into the frame's draw list, where a later entry is painted over an earlier one; -1
  // means the sprite was not drawn, which fails the checks below.
  int tree_at = -1, grenade_at = -1;
  for (std::size_t i = 0; i < draw.ops.size(); ++i) {
    const auto& op = draw.ops[i];
    if (op.type != eng::DrawOp::Type::Sprite) continue;
    if (op.sprite.sprite == world.sprite("sTree")) tree_at = static_cast<int>(i);
    if (op.sprite.sprite == world.sprite("sGrenade")) grenade_at = static_cast<int>(i);
  }
  ASSERT_GE(tree_at, 0);
  EXPECT_GT(grenade_at, tree_at);
}

}  // namespace
