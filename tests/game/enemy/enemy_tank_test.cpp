// The enemy tank: its look and hit points, the creation test, the hunt toward the player's
// tank, what each player projectile does to it, its destruction and its hit-point label.
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../quiet_battle.hpp"
#include "engine/geometry.hpp"

using eng::Entity;
using eng::Vec2;
using namespace eng::literals;

namespace {

constexpr eng::Color kEnemyTint{240, 200, 40};

class EnemyTank : public test::QuietBattle {
 protected:
  void SetUp() override {
    QuietBattle::SetUp();
    // A solid obstacle with a plain 64 x 64 box.
    world.define(eng::Kind("oTestRock").sprite("sStructureHole").solid());
  }
  // The player's hull at (1000, 700) with armor to spare against the enemy turret's fire.
  Entity& battle(double firepower = 2.5) {
    Entity& hull = quiet_battle(1000);
    campaign().stat[game::Stat::Firepower] = firepower;
    return hull;
  }
  Entity& tank_at(Vec2 at) { return world.create(game::oTank_ai, at.x, at.y, 0.0); }
  Entity& turret_of(Entity& tank) { return *world.get(tank.ref("turret"_f)); }
  double& hp(Entity& tank) { return tank.num("stat[0]"_f); }
  bool alive(const Entity& e) { return world.get(e.handle()) == &e; }
  std::string sprite_name(const Entity& e) { return sprites.info(e.sprite()).name; }
  int hit_sounds() { return audio.count("play", "sndBunkerExplosion"); }
  // Within 300 px of the hull at (1000, 700): close enough that the tank holds still.
  static constexpr Vec2 kNear{1300, 700};
};

TEST_F(EnemyTank, WearsAStandardHullInYellowWithTheHitPointsOfItsLook) {
  const std::vector<std::pair<std::string, std::vector<double>>> table{
      {"sTank1", {24, 28, 32}}, {"sTank2", {26, 26, 28}}, {"sTank3", {20, 30, 34}}};
  battle();
  std::set<std::pair<std::string, int>> seen;
  for (int i = 0; i < 90; ++i) {
    Entity& tank = tank_at(kNear);
    const std::string name = sprite_name(tank);
    const int frame = static_cast<int>(tank.frame);
    seen.insert({name, frame});
    double expected = -1;
    for (const auto& [sprite, hps] : table)
      if (sprite == name && frame >= 0 && frame < 3)
        expected = hps[static_cast<std::size_t>(frame)];
    ASSERT_NE(expected, -1) << name << " frame " << frame;
    EXPECT_EQ(hp(tank), expected) << name << " frame " << frame;
    EXPECT_EQ(tank.tint, kEnemyTint);
    EXPECT_EQ(tank.angle(), 0);
    const Entity& turret = turret_of(tank);
    EXPECT_EQ(turret.kind(), game::oTurret_ai);
    EXPECT_EQ(turret.pos(), tank.pos());
    EXPECT_EQ(turret.depth, -2);
  }
  EXPECT_EQ(seen.size(), 9u);  // every look turns up
  // The look stays as chosen.
  Entity& tank = tank_at(kNear);
  const double frame = tank.frame;
  frames(60);
  EXPECT_EQ(tank.frame, frame);
}

TEST_F(EnemyTank, ATankSetDownOnAnObstacleVanishesUncountedAndUnarmed) {
  battle();
  const double tally = campaign().enemies;
  world.create("oTestRock", 1300, 500, 0.0);
  Entity& blocked = tank_at({1310, 510});
  EXPECT_FALSE(alive(blocked));
  EXPECT_EQ(count(game::oTurret_ai), 0);
  tank_at({1300, 900});  // a clear spot
  frames(20);            // past the tally at 15
  EXPECT_EQ(count(game::oTank_ai), 1);
  EXPECT_EQ(count(game::oTurret_ai), 1);
  EXPECT_EQ(campaign().enemies, tally + 2);  // the tank in the clear and the test's own enemy
}

TEST_F(EnemyTank, StepsOnePixelStraightAtThePlayerWithItsTurretAboard) {
  const Vec2 starts[] = {{1600, 700}, {400, 700}, {1000, 100}, {1500, 1200}, {500, 200}};
  for (const Vec2 from : starts) {
    Entity& hull = battle();
    Entity& tank = tank_at(from);
    const double heading = eng::point_direction(from, hull.pos());
    frames(1);
    EXPECT_NEAR(eng::point_distance(from, tank.pos()), 1, 1e-9);
    EXPECT_NEAR(tank.angle(), heading, 1e-9);
    EXPECT_NEAR(eng::point_direction(from, tank.pos()), heading, 1e-9);
    EXPECT_EQ(turret_of(tank).pos(), tank.pos());
  }
}

TEST_F(EnemyTank, ClosesToAGapOf320ThenHoldsAndFollowsWhenThePlayerBacksAway) {
  Entity& hull = battle();
  Entity& tank = tank_at({1464, 700});  // a gap of 400
  ASSERT_NEAR(world.gap(tank, hull), 400, 1e-9);
  frames(40);
  EXPECT_NEAR(tank.x(), 1424, 1e-9);  // a pixel a frame
  frames(40);
  EXPECT_NEAR(world.gap(tank, hull), 320, 1e-6);
  const Vec2 held = tank.pos();
  frames(60);
  EXPECT_EQ(tank.pos(), held);
  EXPECT_NEAR(tank.angle(), 180, 1e-9);  // keeps facing the way it came
  hull.set_pos(900, 700);                // the player backs off 100 pixels
  frames(1);
  EXPECT_LT(tank.x(), held.x);
  frames(150);
  EXPECT_NEAR(world.gap(tank, hull), 320, 1e-6);
  EXPECT_EQ(turret_of(tank).pos(), tank.pos());
  // With no player's tank it stands where it is.
  const Vec2 last = tank.pos();
  world.remove(hull);
  frames(30);
  EXPECT_EQ(tank.pos(), last);
}

TEST_F(EnemyTank, GoesRoundWhatBlocksItsWayAndBackToTheStraightLine) {
  struct Case {
    const char* what;
    std::vector<Vec2> rocks;
    Vec2 from;
  };
  // A rock on the line; a wall across it; a wall the tank meets at a slant, with its end
  // behind the tank, to be followed back before it can be rounded.
  const std::vector<Case> cases{
      {"a rock", {{1480, 700}}, {1750, 700}},
      {"a wall", {{1480, 572}, {1480, 636}, {1480, 700}, {1480, 764}, {1480, 828}}, {1750, 690}},
      {"a wall ending behind",
       {{1500, 500},
        {1500, 564},
        {1500, 628},
        {1500, 692},
        {1564, 692},
        {1628, 692},
        {1692, 692},
        {1756, 692}},
       {1656, 540}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Entity& hull = battle();
    std::vector<const Entity*> rocks;
    for (const Vec2 at : c.rocks) rocks.push_back(&world.create("oTestRock", at.x, at.y, 0.0));
    Entity& tank = tank_at(c.from);
    ASSERT_TRUE(alive(tank));
    Vec2 last = tank.pos();
    bool turned = false;
    for (int f = 0; f < 1500 && world.gap(tank, hull) > 320; ++f) {
      frames(1);
      // A pixel a frame, never on the spot, and never into a rock.
      ASSERT_NEAR(eng::point_distance(last, tank.pos()), 1, 1e-9) << "frame " << f;
      for (const Entity* rock : rocks) ASSERT_FALSE(tank.box().overlaps(rock->box()));
      turned |= std::abs(std::remainder(tank.direction() - eng::point_direction(last, hull.pos()),
                                        360.0)) > 1;
      last = tank.pos();
    }
    EXPECT_TRUE(turned);
    EXPECT_LE(world.gap(tank, hull), 320);
    EXPECT_GT(world.gap(tank, hull), 319);
    // The last stretch was the straight line to the player's tank.
    EXPECT_NEAR(tank.direction(), eng::point_direction(tank.pos(), hull.pos()), 1e-6);
    EXPECT_EQ(turret_of(tank).pos(), tank.pos());
  }
}

TEST_F(EnemyTank, EachPlayerProjectileHasItsOwnEffect) {
  struct Case {
    game::GameKind shot;
    double hp_lost;  // at a firepower of 2.5
    double points;
    bool removed;
    int dark_smoke;  // medium dark-grey puffs where the shot struck
    int grey_smoke;  // medium grey puffs on the tank
    int sounds;
  };
  const Case cases[] = {
      {game::oTurretBullet1, 2.5, 25, true, 1, 0, 1},
      {game::oTurretBullet2, 2.5, 25, true, 1, 0, 1},
      {game::oTurretBullet3, 2.5, 25, true, 1, 0, 1},
      {game::oTank1TwinMg, 2.5, 25, true, 1, 0, 1},
      {game::oTurretHowitzer, 2.5, 25, true, 1, 0, 1},
      {game::oTankHeavyMg, 2.5, 25, true, 1, 0, 1},
      {game::oMissileExplosion, 2.5, 0, false, 1, 0, 1},
      {game::oPlayerGrenadeExplode, 4, 0, false, 0, 0, 0},
      {game::oTank1mg, 0, 0, true, 0, 1, 0},
      {game::oMissile, 0, 0, false, 0, 0, 0},
      {game::oPlayerRifleBullet, 0, 0, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    battle(2.5);
    Entity& tank = tank_at(kNear);
    hp(tank) = 30;
    campaign().score = 1000;
    campaign().hiscore = 1010;
    const Vec2 at{kNear.x - 10, kNear.y + 5};
    Entity& shot = world.create(c.shot, at.x, at.y, -2.0);
    shot.set_speed(0);
    const std::size_t from = effects.bursts.size();
    const int sounds = hit_sounds();
    frames(1);
    const std::string what(game::kGameKindNames[c.shot]);
    EXPECT_EQ(hp(tank), 30 - c.hp_lost) << what;
    EXPECT_EQ(campaign().score, 1000 + c.points) << what;
    EXPECT_EQ(campaign().hiscore, c.points > 10 ? 1000 + c.points : 1010) << what;
    EXPECT_EQ(alive(shot), !c.removed) << what;
    EXPECT_EQ(bursts(eng::EffectKind::Smoke, eng::EffectSize::Medium, eng::kDarkGrey, from),
              c.dark_smoke)
        << what;
    EXPECT_EQ(bursts(eng::EffectKind::Smoke, eng::EffectSize::Medium, eng::kGrey, from),
              c.grey_smoke)
        << what;
    EXPECT_EQ(hit_sounds(), sounds + c.sounds) << what;
    for (std::size_t i = from; i < effects.bursts.size(); ++i) {
      const auto& b = effects.bursts[i];
      if (b.kind != eng::EffectKind::Smoke || b.size != eng::EffectSize::Medium) continue;
      EXPECT_EQ(b.pos, b.color == eng::kGrey ? kNear : at) << what;
    }
    EXPECT_TRUE(alive(tank)) << what;
  }
}

TEST_F(EnemyTank, AGrenadeBurstTakesFourOnceWhateverTheFirepower) {
  battle(10);
  Entity& tank = tank_at(kNear);
  hp(tank) = 24;
  Entity& burst = world.create(game::oPlayerGrenadeExplode, kNear.x, kNear.y, -1.0);
  frames(5);
  EXPECT_EQ(hp(tank), 20);
  EXPECT_EQ(burst.num("explode"_f), 1);
  // A burst spent elsewhere does nothing.
  Entity& spent = world.create(game::oPlayerGrenadeExplode, kNear.x, kNear.y, -1.0);
  spent.num("explode"_f) = 1;
  frames(1);
  EXPECT_EQ(hp(tank), 20);
  int bursts_needed = 1;
  while (alive(tank) && bursts_needed < 10) {
    world.create(game::oPlayerGrenadeExplode, kNear.x, kNear.y, -1.0);
    frames(1);
    ++bursts_needed;
  }
  EXPECT_EQ(bursts_needed, 6);  // 24 points of hull
}

TEST_F(EnemyTank, DestructionPaysTakesItOffTheTallyAndLeavesDebris) {
  struct Case {
    game::GameKind by;
    double hp;       // left before the killing blow, at a firepower of 2.5
    int blows;       // frames the killing projectile needs
    double points;   // paid by the killing projectile and the kill
    int sounds;      // hit sounds of the killing frame
    int explosions;  // medium orange ones
  };
  const Case cases[] = {
      {game::oTurretBullet1, 2.5, 1, 225, 2, 1},  // exactly to 0
      {game::oTankHeavyMg, 1, 1, 225, 2, 1},       {game::oTurretHowitzer, 2, 1, 225, 2, 1},
      {game::oMissileExplosion, 10, 4, 200, 2, 1}, {game::oPlayerGrenadeExplode, 4, 1, 200, 1, 2},
  };
  for (const Case& c : cases) {
    battle(2.5);
    Entity& tank = tank_at(kNear);
    const eng::Handle turret = tank.ref("turret"_f);
    hp(tank) = c.hp;
    campaign().score = 500;
    campaign().hiscore = 400;
    campaign().enemies = 3;
    const int fragments = count(game::oFragments);
    const Vec2 at{kNear.x + 6, kNear.y - 4};
    world.create(c.by, at.x, at.y, -2.0).set_speed(0);
    frames(c.blows - 1);
    ASSERT_TRUE(alive(tank)) << c.by;
    const std::size_t from = effects.bursts.size();
    const int sounds = hit_sounds();
    frames(1);
    const std::string what(game::kGameKindNames[c.by]);
    EXPECT_FALSE(alive(tank)) << what;
    EXPECT_EQ(world.get(turret), nullptr) << what;
    EXPECT_EQ(campaign().score, 500 + c.points) << what;
    EXPECT_EQ(campaign().hiscore, campaign().score) << what;
    EXPECT_EQ(campaign().enemies, 2) << what;
    EXPECT_EQ(hit_sounds(), sounds + c.sounds) << what;
    EXPECT_EQ(bursts(eng::EffectKind::Explosion, eng::EffectSize::Medium, eng::kOrange, from),
              c.explosions)
        << what;
    EXPECT_EQ(count(game::oFragments), fragments + 10) << what;
    // Where it stood: a scorch mark and a short fire, both effects only.
    int scorches = 0, fires = 0;
    for (std::size_t i = from; i < effects.bursts.size(); ++i) {
      const auto& b = effects.bursts[i];
      scorches += b.kind == eng::EffectKind::Scorch && b.pos == kNear;
      fires += b.kind == eng::EffectKind::Fire && b.pos == kNear;
    }
    EXPECT_EQ(scorches, 1) << what;
    EXPECT_EQ(fires, 1) << what;
    const int marks = count(game::oStructureHit);
    EXPECT_GE(marks, 1) << what;
    EXPECT_LE(marks, 6) << what;
    world.for_each(game::oStructureHit, [&](Entity& m) {
      EXPECT_LE(std::abs(m.x() - kNear.x), 24) << what;
      EXPECT_LE(std::abs(m.y() - kNear.y), 24) << what;
    });
    EXPECT_TRUE(hp_labels().empty()) << what;
  }
}

TEST_F(EnemyTank, TheLabelShowsTheHitPointsAboveTheHull) {
  battle(2.5);
  Entity& tank = tank_at(kNear);
  hp(tank) = 26;
  frames(1);
  const Vec2 label_at{kNear.x, kNear.y - 28};  // half the hull's 40 plus 8
  EXPECT_EQ(hp_labels(), (std::vector<std::pair<std::string, Vec2>>{{"HP 26", label_at}}));
  world.create(game::oTurretBullet1, kNear.x, kNear.y, -2.0).set_speed(0);
  frames(1);
  EXPECT_EQ(hp_labels(), (std::vector<std::pair<std::string, Vec2>>{{"HP 23.50", label_at}}));
}

// Off screen the scenery is culled, but it still stands in the way: after thousands of frames of
// real battles no enemy tank has driven into a tree or a hedgehog.
class EnemyTankInBattle : public test::GameFixture {};

TEST_F(EnemyTankInBattle, NeverDrivesIntoTreesOrHedgehogs) {
  int tanks_seen = 0;
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    world.rng().reseed(seed);
    start_battle(1e9);  // the player's tank waits at its start and outlasts the enemy's fire
    for (int f = 0; f < 2400; ++f) {
      frames(1);
      if (f % 20 != 19) continue;
      world.for_each(game::oTank_ai, [&](Entity& tank) {
        for (game::GameKind k : {game::oTree, game::oHedgehog}) {
          world.for_each(k, [&](Entity& obstacle) {
            ASSERT_FALSE(tank.box().overlaps(obstacle.box()))
                << "seed " << seed << " frame " << f << ": the tank at " << tank.x() << ", "
                << tank.y() << " stands in a " << k << (obstacle.active() ? "" : " off screen");
          });
        }
      });
    }
    tanks_seen += count(game::oTank_ai);
  }
  EXPECT_GT(tanks_seen, 6 * 5 - 1);
}

}  // namespace
