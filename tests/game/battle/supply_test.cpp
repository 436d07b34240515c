// The supply convoy and the pickups: the truck's stop and drop, calls, crate contents,
// stars and coins.
#include "../game_fixture.hpp"
#include "game/state/catalogue.hpp"

using eng::Entity;
using namespace eng::literals;
namespace key = eng::key;

namespace {

// Battles here are stripped down to the tank and one inert enemy, so a change in the campaign's
// counters can be put down to the truck, crate, star or coin under test.
class Supply : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    world.define(eng::Kind("oTestEnemy").parent(game::oEnemies));  // no rules: the level goes on
  }
  Entity& battle_at(double x, double y) {
    start_battle();
    clear_enemies();
    for (game::GameKind k : {game::oTree, game::oHedgehog, game::oTurret_ai})
      world.for_each(k, [&](Entity& e) { world.remove(e); });
    // Made after clear_enemies(), so that the battle still holds one descendant of oEnemies while
    // it runs.
    world.create("oTestEnemy", 0, 0);
    Entity& hull = *first(game::oTank1);
    hull.set_pos(x, y);
    frames(1);
    return hull;
  }
  // The key is down for exactly one frame, so the effect of a call can be checked as soon as this
  // returns; the release is left for the next frame run.
  void press(int code) {
    world.input().key_down(code);
    frames(1);
    world.input().key_up(code);
  }
};

TEST_F(Supply, TheTruckStopsBesideTheTankDropsThreeCratesAndDrivesOn) {
  Entity& hull = battle_at(1000, 1056);
  const double trucks = campaign().trucks;
  press(key::T);
  EXPECT_EQ(campaign().trucks, trucks - 1);
  ASSERT_EQ(count(game::oSupplyTruck), 1);
  Entity& truck = *first(game::oSupplyTruck);
  EXPECT_EQ(first(game::oSpawnSupplyTruck)->pos(), (eng::Vec2{640, 180}));
  while (truck.num("loaded"_f) == 1) frames(1);
  // The truck moves 2 px a frame, so the first frame with a gap of at most 128 finds it between
  // 126 and 128. Together the two checks rule out stopping early and stopping late.
  EXPECT_NEAR(world.gap(truck, hull), 128, 2);
  EXPECT_LE(world.gap(truck, hull), 128);
  const double stop_x = truck.x();
  // The drop comes on the 90th frame after the stop: nothing after 89, all three crates one frame
  // later.
  frames(89);
  EXPECT_EQ(count(game::oPickUps), 0);
  frames(1);
  ASSERT_EQ(count(game::oPickUps), 3);
  for (int i = 0; i < 3; ++i) {
    const Entity& crate = *world.nth(game::oPickUps, i);
    // The crates lie 32 px apart, centred on the truck: a stop at x 800 puts them at 768, 800 and
    // 832.
    EXPECT_EQ(crate.x(), stop_x - 32 + 32 * i);
    EXPECT_EQ(crate.y(), 1056 - 48);
  }
  EXPECT_EQ(truck.num("loaded"_f), -1);
  // After the drop the truck stands for at least 59 more frames and is moving again by the 61st.
  frames(59);
  EXPECT_EQ(truck.speed(), 0);
  frames(2);
  EXPECT_EQ(truck.speed(), 2);
  // Driving past the tank it does not stop again; it leaves beyond the right edge.
  hull.set_pos(truck.x() + 200, 1056);
  // The truck is destroyed when it leaves, so from here it is looked up by handle; the reference
  // must not be used after that. The cap of 3000 frames ends the loop if it never goes.
  const eng::Handle h = truck.handle();
  int driven = 0;
  while (world.get(h) && driven < 3000) {
    EXPECT_NE(world.get(h)->speed(), 0);
    frames(1);
    ++driven;
  }
  EXPECT_EQ(world.get(h), nullptr);
  EXPECT_GT(count(game::oTracksTruck), 50);  // a print every frame, fading over 200
  EXPECT_LE(count(game::oTracksTruck), 200);
}

TEST_F(Supply, ATankWaitingAtTheLeftEndGetsItsCratesInsideTheScene) {
  Entity& hull = battle_at(40, 1056);
  const double ammo = campaign().ammo, fuel = campaign().fuel, mg = campaign().mgrnds,
               armor = campaign().stat[game::Stat::Armor];
  press(key::T);
  Entity& truck = *first(game::oSupplyTruck);
  while (truck.num("loaded"_f) == 1) frames(1);
  EXPECT_GE(truck.box().left, 0) << "it stops only once wholly inside the scene";
  EXPECT_LE(world.gap(truck, hull), 128);
  frames(90);
  ASSERT_EQ(count(game::oPickUps), 3);
  for (int i = 0; i < 3; ++i) {
    const Entity& crate = *world.nth(game::oPickUps, i);
    EXPECT_GE(crate.x(), 0) << "a crate in the scene";
  }
  // The hull can drive over them: every crate adds something.
  hull.set_pos(first(game::oPickUps)->x(), 1056 - 48);
  // Each turn puts the hull on the first crate left and runs a frame, so three crates need only a
  // few turns; 60 is just a cap.
  for (int i = 0; i < 60 && count(game::oPickUps) > 0; ++i) {
    if (const Entity* crate = first(game::oPickUps)) hull.set_pos(crate->pos());
    frames(1);
  }
  EXPECT_EQ(count(game::oPickUps), 0);
  // What the crates hold is not fixed here, so the four counters are compared as one sum:
  // whichever kind comes up raises one of them.
  EXPECT_GT(
      campaign().ammo + campaign().fuel + campaign().mgrnds + campaign().stat[game::Stat::Armor],
      ammo + fuel + mg + armor);
}

TEST_F(Supply, AFarTankIsPassedAndTheCallIsSpent) {
  battle_at(2000, 300);
  press(key::T);
  const eng::Handle h = first(game::oSupplyTruck)->handle();
  for (int f = 0; f < 2200 && world.get(h); ++f) frames(1);
  EXPECT_EQ(world.get(h), nullptr);
  EXPECT_EQ(count(game::oPickUps), 0);
}

TEST_F(Supply, ASecondCallIsRefusedOnlyWhileTheMessageShows) {
  battle_at(2000, 300);
  campaign().trucks = 3;
  press(key::T);
  press(key::T);
  EXPECT_EQ(campaign().trucks, 2);
  EXPECT_EQ(count(game::oSupplyTruck), 1);
  // Long enough for the message to go while the first truck is still driving, which is why the
  // next call makes two trucks.
  frames(240);
  EXPECT_EQ(count(game::oSpawnSupplyTruck), 0);
  press(key::T);
  EXPECT_EQ(campaign().trucks, 1);
  EXPECT_EQ(count(game::oSupplyTruck), 2);
  campaign().trucks = 0;
  // The message has to be gone again, or it could be what refuses the call instead of the empty
  // count.
  frames(240);
  press(key::T);
  EXPECT_EQ(count(game::oSpawnSupplyTruck), 0);
}

TEST_F(Supply, EachCrateHoldsWhatItsFrameShows) {
  Entity& hull = battle_at(1000, 1056);
  struct Case {
    int frame;
    double game::Campaign::*field;  // null: the armor
    double gain;
  };
  const Case cases[] = {{0, nullptr, 10},
                        {1, &game::Campaign::ammo, 20},
                        {2, &game::Campaign::mgrnds, 40},
                        {3, &game::Campaign::fuel, 25}};
  for (const Case& c : cases) {
    auto value = [&] { return c.field ? campaign().*c.field : campaign().stat[game::Stat::Armor]; };
    const double before = value();
    // The frame is overwritten after creation, so this also shows that the contents follow the
    // frame at pickup.
    Entity& crate = world.create(game::oPickUps, 2000, 600, 0.0);
    crate.frame = c.frame;
    hull.set_pos(2000, 600);
    frames(1);
    EXPECT_EQ(value(), before + c.gain) << c.frame;
    EXPECT_EQ(count(game::oPickUps), 0);
    hull.set_pos(1000, 1056);
    frames(1);
  }
  EXPECT_EQ(audio.count("play", "sndPickups"), 4);
}

TEST_F(Supply, TheCrewmanTakesCratesButOnlyTheHullStarsAndCoins) {
  battle_at(1000, 1056);
  const double fuel = campaign().fuel, stars = campaign().stars, funds = campaign().funds;
  // The hull is still at (1000, 1056), so whatever is gained in the next two frames was taken by
  // the crewman.
  world.create(game::oPlayerSoldier, 2000, 600, -1.0);
  world.create(game::oPickUps, 2000, 600, 0.0).frame = 3;
  world.create(game::oStar, 2000, 600);
  world.create(game::oWarFunds, 2000, 600);
  frames(2);
  EXPECT_EQ(campaign().fuel, fuel + 25);
  EXPECT_EQ(campaign().stars, stars);
  EXPECT_EQ(campaign().funds, funds);
  first(game::oTank1)->set_pos(2000, 600);
  frames(1);
  EXPECT_EQ(campaign().stars, stars + 1);
  EXPECT_EQ(campaign().funds, funds + 10);
  // The star and the coin share one sound, hence two plays.
  EXPECT_EQ(audio.count("play", "sndStarPickup"), 2);
}

TEST_F(Supply, AFundsDropSpillsOneToTenCoins) {
  battle_at(1000, 1056);
  std::set<int> piles;
  for (int i = 0; i < 60; ++i) {
    world.for_each(game::oWarFunds, [&](Entity& e) { world.remove(e); });
    world.create(game::oSpawnFunds, 2000, 600);
    EXPECT_EQ(count(game::oSpawnFunds), 0);
    const int n = count(game::oWarFunds);
    piles.insert(n);
    // Coins are laid 2 px further down one after another: with three coins the last is at 600 + 6
    // = 606.
    EXPECT_EQ(world.nth(game::oWarFunds, n - 1)->y(), 600 + 2 * n);
  }
  EXPECT_EQ(*piles.begin(), 1);
  EXPECT_EQ(*piles.rbegin(), 10);
}

}  // namespace
