// The battlefield's own layout: what the scene places, where, and what a level made from it
// holds once the markers have turned into their sites.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "../game_fixture.hpp"
#include "engine/scene.hpp"

using eng::Entity;
using eng::Vec2;

namespace {

constexpr double kRoadY = 1056;
constexpr double kRoadClearance = 200;  // from the road's centre line
constexpr double kStartClearance = 400;
const Vec2 kStarts[] = {{256, kRoadY}, {4000 - 256, kRoadY}};

bool clear_of_road_and_starts(Vec2 p) {
  if (std::abs(p.y - kRoadY) < kRoadClearance) return false;
  for (Vec2 s : kStarts)
    if (std::hypot(p.x - s.x, p.y - s.y) < kStartClearance) return false;
  return true;
}

class BattleLayout : public test::GameFixture {};

TEST_F(BattleLayout, EverythingPlacedStandsOnTheFieldOffTheRoadAndAwayFromTheStarts) {
  const eng::SceneDef scene = eng::load_scene(test::source_assets() / "scenes" / "rLvl1.json");
  std::multiset<std::string> kinds;
  for (const eng::Placement& p : scene.placed) {
    kinds.insert(p.kind);
    ASSERT_TRUE(world.find_kind(p.kind).has_value()) << p.kind;
    if (p.kind == "oController" || p.kind == "oEngageButton") continue;
    const Vec2 at{p.x, p.y};
    EXPECT_TRUE(clear_of_road_and_starts(at)) << p.kind << " at " << p.x << ", " << p.y;
    // Far enough inside for a guard at a house's corner to stand on the field too.
    EXPECT_GE(p.x, 150) << p.kind;
    EXPECT_LE(p.x, scene.width - 150) << p.kind;
    EXPECT_GE(p.y, 150) << p.kind;
    EXPECT_LE(p.y, scene.height - 150) << p.kind;
  }
  EXPECT_EQ(kinds.count("oController"), 1u);
  EXPECT_EQ(kinds.count("oEngageButton"), 2u);
  EXPECT_GE(kinds.count("oPlacement"), 8u);
  EXPECT_GE(kinds.count("oTank_ai"), 3u);
  EXPECT_GE(kinds.count("oTent"), 2u);
  EXPECT_GE(kinds.count("oFoundation"), 1u);
}

TEST_F(BattleLayout, EveryLevelComesUpDifferentWithEnemiesToFightOffTheRoad) {
  const eng::SceneDef scene = eng::load_scene(test::source_assets() / "scenes" / "rLvl1.json");
  int tents = 0, slabs = 0;
  for (const eng::Placement& p : scene.placed) {
    tents += p.kind == "oTent";
    slabs += p.kind == "oFoundation";
  }
  std::set<std::vector<std::string>> levels;
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    world.rng().reseed(seed);
    start_battle();
    EXPECT_EQ(count(game::oPlacement), 0);
    EXPECT_GE(count(game::oTent), tents);
    EXPECT_GE(count(game::oFoundation), slabs);
    EXPECT_EQ(count(game::oBuildBlock), 20 * count(game::oFoundation));
    std::vector<std::string> sites;
    for (game::GameKind k :
         {game::oStatics, game::oWeaponStatics, game::oTank_ai, game::oFoundation}) {
      world.for_each(k, [&](Entity& e) {
        EXPECT_TRUE(clear_of_road_and_starts(e.pos()))
            << world.kind_name(e.kind()) << " at " << e.x() << ", " << e.y();
        sites.push_back(world.kind_name(e.kind()));
      });
    }
    levels.insert(sites);
    EXPECT_GT(count(game::oEnemies) + count(game::oWeaponStatics), 0);
  }
  EXPECT_GT(levels.size(), 1u);
  // The last of them is a level to be fought, not won at once.
  frames(150);
  EXPECT_GT(campaign().enemies, 0);
  EXPECT_EQ(count(game::oNextLevel), 0);
}

// Scattered trees and hedgehogs never take the spot of a tank the layout places, and no tank
// (placed or born of a marker) comes within its gun's reach of the start during the briefing.
TEST_F(BattleLayout, EveryPlacedTankTakesTheFieldOutOfReachOfTheStart) {
  const eng::SceneDef scene = eng::load_scene(test::source_assets() / "scenes" / "rLvl1.json");
  std::vector<Vec2> spots;
  for (const eng::Placement& p : scene.placed)
    if (p.kind == "oTank_ai") spots.push_back({p.x, p.y});
  ASSERT_EQ(spots.size(), 5u);
  constexpr double kGunReach = 460;
  constexpr int kBriefingFrames = 120;
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    world.rng().reseed(seed);
    start_battle(100000);
    for (Vec2 spot : spots) {
      int here = 0;
      world.for_each(game::oTank_ai, [&](Entity& t) { here += t.pos() == spot; });
      EXPECT_EQ(here, 1) << "seed " << seed << ": the tank at " << spot.x << ", " << spot.y;
    }
    const Entity& hull = *first(game::oTank1);
    for (int f = 0; f < kBriefingFrames; ++f) {
      world.for_each(game::oTurret_ai, [&](Entity& gun) {
        ASSERT_GT(world.gap(gun, hull), kGunReach)
            << "seed " << seed << ", the gun at " << gun.x() << ", " << gun.y();
      });
      frames(1);
    }
  }
}

}  // namespace
