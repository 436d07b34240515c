// What the end of a level shows of the run: the figures the run kept (enemies destroyed, war
// funds and stars earned), the tip a Game Over picks from how the run went, and the banners'
// frames, which stay those of the level's end.
#include "game/battle/run_summary.hpp"

#include <algorithm>
#include <functional>
#include <string>

#include "../quiet_battle.hpp"
#include "engine/reals.hpp"
#include "engine/recording_services.hpp"
#include "game/state/controls.hpp"
#include "game/state/game_state.hpp"

using eng::Entity;
using namespace eng::literals;
namespace key = eng::key;

namespace {

const std::string kShopTip = "Armor and supplies are sold in the supply shop.";
const std::string kTruckTip = " calls a supply truck: it brings crates of shells, fuel and armor.";
const std::string kGunTip = "The machine gun is for soldiers.";
const std::string kVideoTip = "Short of funds? The market's free video pays war funds.";

class RunSummary : public test::QuietBattle {
 protected:
  // Whether the last frame wrote `words`, in one text however its lines were broken.
  bool shows(const std::string& words) const {
    for (std::string t : texts()) {
      std::replace(t.begin(), t.end(), '\n', ' ');
      if (t == words) return true;
    }
    return false;
  }
  // A shell of the player's lying still on `target`: it strikes in the next frame.
  void shell_on(const Entity& target) {
    world.create(game::oTurretBullet1, target.x(), target.y(), -2.0).set_speed(0);
  }
  // Enemy fire lying on the hull, with what its shooter handed it.
  void fire_on_hull(game::GameKind kind, double damage = -1) {
    const Entity& hull = *first(game::oTank1);
    Entity& s = world.create(kind, hull.x() + 10, hull.y() + 5, -1.0);
    s.set_speed(0);
    if (damage >= 0) s.num("damage"_f) = damage;
    frames(1);
  }
  // Frames until the victory banner is up, at most `limit`.
  int until_victory(int limit = 200) {
    int n = 0;
    while (!first(game::oNextLevel) && n < limit) frames(1), ++n;
    return n;
  }
  game::LossTip tip_shown() {
    const Entity* banner = first(game::oGameOver);
    EXPECT_NE(banner, nullptr);
    return banner ? static_cast<game::LossTip>(static_cast<int>(banner->num("tip"_f)))
                  : game::LossTip::Shop;
  }
  const game::RunCounts& run() { return campaign().this_run; }
};

TEST_F(RunSummary, TheVictoryShowsWhatTheRunDestroyedAndEarnedAndTheRunGoesOnInTheMarket) {
  const Entity& hull = quiet_battle();
  // Two soldiers shot, one run over, a gun emplacement and an enemy tank shelled: five.
  for (double dx : {300.0, 400.0}) shell_on(world.create(game::oSoldier1, hull.x() + dx, 300, 0.0));
  world.create(game::oSoldier1, hull.x() + 20, hull.y(), 0.0);
  Entity& gun = world.create("oTestGun", 1500, 400, 0.0);
  gun.num("hp"_f) = 1;
  shell_on(gun);
  Entity& tank = world.create(game::oTank_ai, 600, 300, -1.0);
  tank.num("stat[0]"_f) = 1;
  shell_on(tank);
  // Two coins and a star picked up.
  for (game::GameKind k : {game::oWarFunds, game::oWarFunds, game::oStar})
    world.create(k, hull.x(), hull.y(), -2.0);
  frames(1);
  EXPECT_EQ(run().destroyed, 5);
  EXPECT_EQ(run().funds_earned, 20);
  EXPECT_EQ(run().stars_earned, 1);

  world.for_each(world.kind("oTestEnemy"), [&](Entity& e) { world.remove(e); });
  world.for_each(game::oDeadSoldier1, [&](Entity& e) { world.remove(e); });
  ASSERT_LE(until_victory(), 120);
  EXPECT_EQ(run().funds_earned, 120);  // the win's 100 too
  frames(1);
  for (const std::string& t :
       {std::string("GREAT JOB! AREA SECURED!"), std::string("+ 100"), std::string("+ 1"),
        std::string("Score"), eng::number_text(campaign().score), std::string("Enemies destroyed"),
        std::string("5"), std::string("War funds earned"), std::string("+ 120"),
        std::string("Stars earned")})
    EXPECT_TRUE(shows(t)) << t;
  // No tip on a win.
  for (const std::string& tip : {kShopTip, kGunTip, kVideoTip, "T" + kTruckTip})
    EXPECT_FALSE(shows(tip)) << tip;

  // The banner's 450 frames, then the market, where the run goes on with its counts.
  frames(448);
  EXPECT_EQ(world.scene().name, "rLvl1");
  frames(1);
  ASSERT_EQ(world.scene().name, "rBuy");
  EXPECT_EQ(run().destroyed, 5);
  EXPECT_EQ(run().funds_earned, 120);
  // A restart begins a new run.
  world.restart_game();
  frames(1);
  EXPECT_EQ(run().destroyed, 0);
  EXPECT_EQ(run().funds_earned, 0);
  EXPECT_EQ(run().stars_earned, 0);
}

TEST_F(RunSummary, TheTankLostShowsTheRunAndOneTipThenRestartsAfter240Frames) {
  struct Case {
    const char* what;
    std::function<void()> before;  // what the run did before the loss
    game::GameKind killer;
    game::LossTip tip;
  };
  const auto short_of_funds = [this](bool video) {
    return [this, video] {
      campaign().funds = 99;
      if (video) services.send(eng::ServiceResult::Type::VideoLoaded);
      frames(1);
    };
  };
  const auto called_truck_and_fired_mg = [this] {
    press(key::T);
    hold(key::M, 3);
  };
  const Case cases[] = {
      {"trucks never called", nullptr, game::oAiTurretBullet1, game::LossTip::Truck},
      {"no truck to call, no machine gun", [this] { campaign().trucks = 0; },
       game::oAiTurretBullet1, game::LossTip::MachineGun},
      {"a truck called, the machine gun fired, a tank's shell", called_truck_and_fired_mg,
       game::oAiTurretBullet1, game::LossTip::Shop},
      {"a truck called, the machine gun fired, soldiers' rockets", called_truck_and_fired_mg,
       game::oBazookaBullet, game::LossTip::MachineGun},
      {"short of funds with a video to watch", short_of_funds(true), game::oAiTurretBullet1,
       game::LossTip::FreeVideo},
      {"short of funds with no video", short_of_funds(false), game::oAiTurretBullet1,
       game::LossTip::Truck},
      {"funds for the cheapest supply",
       [this] {
         services.send(eng::ServiceResult::Type::VideoLoaded);
         frames(1);
         campaign().funds = 100;
       },
       game::oAiTurretBullet1, game::LossTip::Truck},
  };
  const auto tip_words = [](game::LossTip tip) {
    switch (tip) {
      case game::LossTip::Truck:
        return "The truck key" + kTruckTip;  // on touch
      case game::LossTip::MachineGun:
        return kGunTip;
      case game::LossTip::FreeVideo:
        return kVideoTip;
      case game::LossTip::Shop:
        break;
    }
    return kShopTip;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    quiet_battle(6);
    // As each case's run begins: the save of the case before has kept what it spent.
    campaign().trucks = 3;
    campaign().funds = 500;
    if (c.before) c.before();
    world.for_each(game::oSpawnSupplyTruck, [&](Entity& e) { world.remove(e); });
    world.for_each(game::oSupplyTruck, [&](Entity& e) { world.remove(e); });
    world.create(game::oSoldier1, 1300, 300, 0.0);
    shell_on(*first(game::oSoldier1));
    // A finger on the field: the player plays by touch again.
    world.input().finger_down(1, {640, 200});
    frames(1);
    world.input().finger_up(1);
    fire_on_hull(c.killer, c.killer == game::oBazookaBullet ? -1 : 8);
    ASSERT_EQ(count(game::oGameOver), 1);
    EXPECT_EQ(run().armor_lost, c.killer == game::oBazookaBullet ? 6 : 8);
    EXPECT_EQ(tip_shown(), c.tip);
    frames(1);
    EXPECT_TRUE(shows("Game Over"));
    EXPECT_TRUE(shows(tip_words(c.tip))) << tip_words(c.tip);
    EXPECT_TRUE(shows("1"));  // the soldier
    EXPECT_TRUE(shows("+ 0"));
    // The banner's 240 frames, then the save and the restart, as ever.
    frames(238);
    EXPECT_EQ(world.scene().name, "rLvl1");
    frames(1);
    EXPECT_EQ(world.scene().name, "rTitle");
    EXPECT_EQ(run().destroyed, 0);
  }
}

TEST_F(RunSummary, TheTruckTipNamesTheTrucksKeyAsThePlayerPlays) {
  struct Case {
    const char* what;
    int pressed;  // after the loss; 0: none, the player plays by touch
    const char* key;
  };
  const Case cases[] = {
      {"touch", 0, "The truck key"},
      {"keyboard", key::Q, "T"},
      {"controller", key::ButtonLeftStick, "Y"},
      {"a key of his own", key::Q, "K"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game::Controls controls = game::default_controls();
    if (std::string(c.key) == "K") game::bind_action(controls, game::Action::Truck, key::K);
    game::change_controls(world, controls);
    quiet_battle(6);
    fire_on_hull(game::oAiTurretBullet1, 8);
    ASSERT_EQ(tip_shown(), game::LossTip::Truck);
    if (c.pressed) press(c.pressed);
    frames(1);
    EXPECT_TRUE(shows(c.key + kTruckTip));
  }
}

TEST_F(RunSummary, OnlyTheBannerThatDecidesWhatFollowsIsShown) {
  struct Case {
    int loss_after;  // frames after the victory banner appears
    const char* shown;
    const char* hidden;
    const char* next_scene;
  };
  // The Game Over's 240 frames run out before the victory's 450 when the loss comes less
  // than 210 frames after it appeared.
  const Case cases[] = {{100, "Game Over", "GREAT JOB! AREA SECURED!", "rTitle"},
                        {300, "GREAT JOB! AREA SECURED!", "Game Over", "rBuy"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loss_after);
    quiet_battle(6);
    world.for_each(world.kind("oTestEnemy"), [&](Entity& e) { world.remove(e); });
    ASSERT_LE(until_victory(), 120);
    frames(c.loss_after - 1);
    fire_on_hull(game::oAiTurretBullet1, 8);
    ASSERT_EQ(count(game::oGameOver), 1);
    ASSERT_EQ(count(game::oNextLevel), 1);
    frames(1);
    EXPECT_TRUE(shows(c.shown));
    EXPECT_FALSE(shows(c.hidden));
    for (int f = 0; f < 450 && world.scene().name == "rLvl1"; ++f) frames(1);
    EXPECT_EQ(world.scene().name, c.next_scene);
    world.restart_game();
    frames(1);
  }
}

TEST_F(RunSummary, FundsShortOfTheCheapestSupplyAreShortOfEveryTileOfTheShop) {
  world.start();
  world.enter_scene_now("rBuy");
  frames(1);
  tap_on(*first(game::oStoreButton));
  double cheapest = 1e9;
  world.for_each(game::oBuySupplies,
                 [&](Entity& t) { cheapest = std::min(cheapest, t.num("price"_f)); });
  // The tip's rule takes funds below 100 for short.
  EXPECT_EQ(cheapest, 100);
}

}  // namespace
