// The battlefield's obstacles and debris: clearing rules, trees and hedgehogs under fire and
// under the hull, hit marks and fragments.
#include <set>
#include <vector>

#include "../game_fixture.hpp"
#include "game/state/catalogue.hpp"

using eng::Entity;
using namespace eng::literals;

namespace {

// Tests that need a bare field call cleared_battle, place obstacles with the plant helpers, then
// run a counted number of frames and look at what is left.
class Terrain : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    define_test_bunker();
    world.define(eng::Kind("oTestEnemy").parent(game::oEnemies));  // no rules: the level goes on
    world.define(
        eng::Kind("oTestBoulder").sprite("sStructureHole").solid());  // solid, nothing more
  }
  // A battle on a cleared field, the hull standing off the road at (1000, 700) facing right.
  Entity& cleared_battle(int hull_id = 1) {
    world.start();
    eng::Rng rng(1);
    // The hull goes into the campaign before the battle scene is entered, so that the tank found
    // there comes up with it.
    game::apply_hull(campaign(), game::hull_entry(hull_id), rng);
    world.enter_scene_now("rLvl1");
    clear_enemies();
    for (game::GameKind k :
         {game::oTree, game::oHedgehog, game::oShrubs, game::oRocks, game::oTurret_ai})
      world.for_each(k, [&](Entity& e) { world.remove(e); });
    // Put in after the clearing, so that the battle still holds one enemy while a test runs.
    world.create("oTestEnemy", 0, 0);
    Entity& hull = *first(game::oTank1);
    hull.set_pos(1000, 700);
    hull.set_angle(0);
    frames(1);
    return hull;
  }
  // A standing tree of the given frame (a tree may come up a hedgehog in battle: plant again).
  Entity& plant_tree(double x, double y, int frame) {
    // A tree that removed itself on creation leaves a handle that no longer resolves, which tells
    // a failed try from a good one. A failed try also clears every hedgehog on the field, so plant
    // trees before any hedgehog the test wants to keep.
    for (int tries = 0;; ++tries) {
      if (tries == 100) throw std::runtime_error("no tree grows there");
      Entity& t = world.create(game::oTree, x, y, -3.0);
      if (world.get(t.handle())) {
        t.frame = frame;
        return t;
      }
      world.for_each(game::oHedgehog, [&](Entity& h) { world.remove(h); });
    }
  }
  Entity& plant_hedgehog(double x, double y) { return world.create(game::oHedgehog, x, y, -1.0); }
  void shoot(double x, double y, game::GameKind kind = game::oTurretBullet1) {
    Entity& s = world.create(kind, x, y, -2.0);
    // At 8 units a frame, ten frames carry a shot 80 units: from x 1540 to 1620, past a target at
    // 1600.
    s.set_speed(8);
  }
};

TEST_F(Terrain, ScatteredPiecesClearTheRoadTheTankAndStructures) {
  cleared_battle();
  // Tile centres lie on y 1056.
  for (game::GameKind k : {game::oShrubs, game::oRocks, game::oTree, game::oHedgehog}) {
    // Only the handle is kept, because the piece may already be gone when create returns and a
    // handle can still be asked about it.
    const eng::Handle h = world.create(k, 1400, 1056, 0.0).handle();
    EXPECT_EQ(world.get(h), nullptr) << k;
  }
  world.create("oTestBunker", 1200, 500, 0.0);
  EXPECT_EQ(world.get(plant_hedgehog(1200, 500).handle()), nullptr);
  // A hedgehog that a structure covers later goes at its second look, 30 frames on.
  Entity& h = plant_hedgehog(1400, 500);  // in view: the controller keeps it awake
  const eng::Handle hh = h.handle();
  ASSERT_NE(world.get(hh), nullptr);
  frames(5);
  world.create("oTestBunker", 1400, 500, 0.0);
  // 5 + 24 makes 29 frames since planting, one short of the second look; the single frame after
  // the check is the 30th.
  frames(24);
  EXPECT_NE(world.get(hh), nullptr);
  frames(1);
  EXPECT_EQ(world.get(hh), nullptr);
}

TEST_F(Terrain, AfterTheSetUpNoTreeOrHedgehogStandsOnABuildingInViewOrNot) {
  for (std::uint64_t seed : {1, 2, 3, 4, 5}) {
    world.rng().reseed(seed);
    start_battle();
    frames(1);  // the set-up's first frame: the layout stands and the first cull is done
    std::vector<const Entity*> buildings;
    for (game::GameKind k : {game::oStatics, game::oWeaponStatics, game::oFoundation})
      world.for_each(k, [&](Entity& b) { buildings.push_back(&b); });
    ASSERT_GT(buildings.size(), 5u) << "seed " << seed;
    // The floor of 300 below shows that the overlap check reached trees the cull had put to sleep,
    // not just those on the screen.
    int out_of_view = 0;
    world.for_each(game::oTree, [&](Entity& t) {
      out_of_view += t.active() ? 0 : 1;
      for (const Entity* b : buildings)
        EXPECT_FALSE(t.box().overlaps(b->box()))
            << "seed " << seed << ": a tree at " << t.x() << ", " << t.y() << " on a "
            << world.kind_name(b->kind()) << (t.active() ? "" : ", out of view");
    });
    EXPECT_GT(out_of_view, 300) << "seed " << seed;
    world.for_each(game::oHedgehog, [&](Entity& h) {
      // Hedgehogs are held to a looser rule than trees: only their centre must be off the
      // building, so the boxes may touch at an edge, and foundations are not checked.
      for (game::GameKind k : {game::oStatics, game::oWeaponStatics})
        world.for_each(k, [&](Entity& b) {
          EXPECT_FALSE(b.box().contains(h.pos()))
              << "seed " << seed << ": a hedgehog at " << h.x() << ", " << h.y() << " on a "
              << world.kind_name(b.kind()) << (h.active() ? "" : ", out of view");
        });
    });
  }
}

TEST_F(Terrain, ATreeOnTheRoadGoesButMayLeaveItsSoldier) {
  cleared_battle();
  world.for_each(game::oEnemies, [&](Entity& e) { world.remove(e); });
  // At one in 500, 5000 trees give about 10 soldiers, or slightly fewer as some come up hedgehogs.
  // The bounds below, 1 to 29, leave room for chance.
  for (int i = 0; i < 5000; ++i) world.create(game::oTree, 1400, 1056, -3.0);
  EXPECT_EQ(count(game::oTree), 0);
  const int soldiers = count(game::oSoldier1);
  EXPECT_GT(soldiers, 0);  // about one in 500 of the trees that stayed trees
  EXPECT_LT(soldiers, 30);
  world.for_each(game::oSoldier1, [](Entity& s) {
    EXPECT_LE(std::abs(s.x() - 1400), 24);
    EXPECT_LE(std::abs(s.y() - 1056), 24);
  });
}

TEST_F(Terrain, TheTitleFieldHasTreesButNoHedgehogs) {
  // No scene is entered after the start, so the field examined is the one behind the title.
  world.start();
  EXPECT_GT(count(game::oTree), 100);
  EXPECT_EQ(count(game::oHedgehog), 0);
  // No tree stands over the title picture or a menu button.
  frames(1);
  world.for_each(game::oTree,
                 [&](Entity& t) { EXPECT_FALSE(t.box().overlaps(first(game::oTitle)->box())); });
}

TEST_F(Terrain, AShellMarksAnIntactTreeOnceThenOnlyStops) {
  cleared_battle();
  // Frames go in pairs, intact and then damaged: 2 is an intact tree and 3 is the same variant
  // after a hit.
  Entity& tree = plant_tree(1600, 500, 2);
  shoot(1540, 500);
  frames(10);
  EXPECT_EQ(tree.frame, 3);
  EXPECT_EQ(count(game::oTurretBullet1), 0);
  // Taken after the first hit, so that the difference checked below belongs to the second shell
  // alone.
  const std::size_t bursts = effects.bursts.size();
  shoot(1540, 500);
  frames(10);
  EXPECT_EQ(tree.frame, 3);
  EXPECT_EQ(count(game::oTurretBullet1), 0);
  EXPECT_EQ(effects.bursts.size(), bursts + 2);  // only the shell's own muzzle flash
  shoot(1540, 500, game::oTurretHowitzer);       // howitzer shells fly over trees
  frames(10);
  // After 80 units the shell is beyond the tree and still counted, so the tree did not stop it.
  EXPECT_EQ(count(game::oTurretHowitzer), 1);
}

TEST_F(Terrain, IntactVariantZeroTreesStopTheHullAndDamagedOnesFall) {
  Entity& hull = cleared_battle();
  Entity& tree = plant_tree(1060, 700, 0);
  // Unhindered, 30 frames at speed 2 would carry the hull 60 units, to the tree's own centre. The
  // bounds below allow it 12 at most.
  hull.set_speed(2);
  frames(30);
  EXPECT_EQ(world.get(tree.handle()), &tree);
  EXPECT_LE(hull.x(), 1060 - 16 - 32);  // held against the tree's box
  EXPECT_GT(hull.x(), 1000);
  EXPECT_EQ(hull.speed(), 2);  // held, not stopped
  tree.frame = 1;              // now damaged
  // The hull kept its speed, so it needs no new push. From 1012 at most, another 30 frames can
  // bring it to 1072, and it passes 1040 only if the tree gives way.
  frames(30);
  EXPECT_EQ(count(game::oTreeDown), 1);
  EXPECT_GT(hull.x(), 1040);  // drove on past where it was held
  EXPECT_EQ(audio.count("play", "sndTreeCrack"), 1);
}

TEST_F(Terrain, TheFourHeaviestHullsFellEveryTree) {
  const std::set<int> fellers{12, 14, 16, 21};  // Hell Raiser, The Beast, Scorpion, Aftermath
  // The ids run from 1 to kPartCount inclusive. The battle is set up afresh for each, so a fallen
  // tree counts for that hull alone.
  for (int id = 1; id <= game::kPartCount; ++id) {
    Entity& hull = cleared_battle(id);
    plant_tree(1100, 700, 0);
    hull.set_speed(2);
    // 60 frames at speed 2 are 120 units, enough to pass the tree 100 units ahead if nothing holds
    // the hull.
    frames(60);
    EXPECT_EQ(count(game::oTreeDown), fellers.contains(id) ? 1 : 0) << "hull " << id;
    if (!fellers.contains(id)) {
      EXPECT_LT(hull.x(), 1100) << "hull " << id << " held back by the tree";
    }
  }
}

TEST_F(Terrain, HedgehogsHoldEveryHullButTheAftermath) {
  Entity& hull = cleared_battle(1);
  plant_hedgehog(1060, 600);
  // Planted 100 units to the side and only then moved into the hull's way, since a hedgehog made
  // on the tank would clear itself.
  world.for_each(game::oHedgehog, [](Entity& h) { h.set_pos(1060, 700); });
  hull.set_speed(2);
  frames(30);
  EXPECT_EQ(count(game::oHedgehog), 1);
  EXPECT_LT(hull.x(), 1060);

  // The battle is started again with another tank, so the reference from the first one must not be
  // used from here on.
  Entity& heavy = cleared_battle(21);
  plant_hedgehog(1060, 600);
  world.for_each(game::oHedgehog, [](Entity& h) { h.set_pos(1100, 700); });
  heavy.set_speed(1);
  frames(60);
  EXPECT_EQ(count(game::oHedgehog), 0);
  EXPECT_EQ(count(game::oHedgehogDown), 1);
  EXPECT_GT(heavy.x(), 1040);
  bool puff = false;
  // One matching burst is enough; others of any kind may stand in the record beside it.
  for (const auto& b : effects.bursts)
    puff |= b.kind == eng::EffectKind::Smoke && b.size == eng::EffectSize::Large &&
            b.color == eng::kGrey;
  EXPECT_TRUE(puff);
}

TEST_F(Terrain, AHedgehogCoveredAfterItWasMadeIsGoneAtItsSecondLook) {
  cleared_battle();
  struct Case {
    const char* cover;
    bool removed;
  };
  // Any solid cover counts, as a structure or a weapon structure does; a shrub does not.
  const Case cases[] = {{"oTestBoulder", true}, {"oTestBunker", true}, {"oShrubs", false}};
  for (const Case& c : cases) {
    const eng::Handle h = plant_hedgehog(1200, 600).handle();
    ASSERT_NE(world.get(h), nullptr);
    world.create(c.cover, 1200, 600, 0.0);
    frames(29);
    ASSERT_NE(world.get(h), nullptr) << c.cover << ": not before its 30 frames";
    frames(1);
    EXPECT_EQ(world.get(h) == nullptr, c.removed) << c.cover;
    // A cover left standing at (1200, 600) could take the next case's hedgehog as soon as it is
    // planted, so each case ends with the spot bare.
    for (const eng::KindId k : {eng::KindId{game::oHedgehog}, world.kind("oTestBoulder"),
                                world.kind("oTestBunker"), eng::KindId{game::oShrubs}})
      world.for_each(k, [&](Entity& e) { world.remove(e); });
  }
}

TEST_F(Terrain, HedgehogsStopShellsAndRoundsButNotHowitzers) {
  cleared_battle();
  plant_hedgehog(1600, 500);
  // The same hedgehog takes all three shots in turn. Each starts 40 units short of it, half of
  // what ten frames cover.
  for (game::GameKind k : {game::oTurretBullet3, game::oTank1mg, game::oTankHeavyMg}) {
    shoot(1560, 500, k);
    frames(10);
    EXPECT_EQ(count(k), 0) << k;
  }
  shoot(1560, 500, game::oTurretHowitzer);
  frames(10);
  EXPECT_EQ(count(game::oTurretHowitzer), 1);
  EXPECT_EQ(count(game::oHedgehog), 1);
}

TEST_F(Terrain, HitMarksSmokeInTheOpenAndVanishUnderTrees) {
  cleared_battle();
  plant_tree(1600, 500, 0);
  const eng::Handle under = world.create(game::oStructureHit, 1600, 500, 5.0).handle();
  Entity& open = world.create(game::oStructureHit, 2200, 500, 5.0);
  // Created with a depth of 5, the mark reads 0 at once: it sets its own depth as it is made.
  EXPECT_EQ(open.depth, 0);
  frames(1);
  EXPECT_EQ(world.get(under), nullptr);
  // Counts only smoke within 4 units of the open mark's x. It goes through the whole record at
  // each call, so the difference between two calls is what was added between them.
  auto smokes = [&] {
    int n = 0;
    for (const auto& b : effects.bursts)
      n += b.kind == eng::EffectKind::RisingSmoke && std::abs(b.pos.x - 2200) <= 4;
    return n;
  };
  // With the frame already run this makes 179, one short of the mark's 180. The allowance of one
  // burst further down covers a puff on that last frame.
  frames(178);
  const int smoked = smokes();
  EXPECT_GT(smoked, 10);
  frames(200);
  EXPECT_LE(smokes(), smoked + 1);  // still after its 180 frames
  EXPECT_NE(world.get(open.handle()), nullptr);
}

TEST_F(Terrain, FragmentsFlyApartAndAreGoneWithin120Frames) {
  cleared_battle();
  std::set<double> directions;
  for (int i = 0; i < 10; ++i)
    directions.insert(world.create(game::oFragments, 2000, 800, -1.0).direction());
  // A set drops equal values, so a size of 10 means that no two fragments share a direction.
  EXPECT_EQ(directions.size(), 10u);
  world.for_each(game::oFragments, [](Entity& f) { EXPECT_EQ(f.speed(), 10); });
  // Fragments may go earlier, so at frame 119 none is required to be left; at frame 120 none may
  // be.
  frames(119);
  EXPECT_LE(count(game::oFragments), 10);
  frames(1);
  EXPECT_EQ(count(game::oFragments), 0);
}

}  // namespace
