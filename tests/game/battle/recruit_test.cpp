// The Recruit difficulty changes its own levers and nothing else: enemy fire hurts a quarter as
// much, enemies have about a third of their hit points, the enemy turret fires from nearer, and a
// lost tank gives back a fresh start's shells and trucks and a quarter of the run's score as war
// funds. Standard keeps every value of the game's rules.
#include <cmath>

#include "../quiet_battle.hpp"
#include "game/state/difficulty.hpp"
#include "game/state/game_state.hpp"

namespace {

using eng::Entity;
using game::Difficulty;
using namespace eng::literals;

class Recruit : public test::QuietBattle {
 protected:
  void play_on(Difficulty d) {
    game::change_options(world, [d](game::Options& o) {
      o.difficulty = d;
      game::set_hints(o, false);
    });
  }
  // The armor one enemy shell of `damage` takes off the tank.
  double armor_lost_to(double damage) {
    Entity& hull = *first(game::oTank1);
    const double before = campaign().stat[game::Stat::Armor];
    Entity& shot = world.create(game::oAiTurretBullet1, hull.x() - 40, hull.y(), -2.0);
    shot.num("damage"_f) = damage;
    shot.set_direction(0);
    shot.set_speed(8);
    for (int i = 0; i < 20 && world.get(shot.handle()); ++i) frames(1);
    return before - campaign().stat[game::Stat::Armor];
  }
};

TEST_F(Recruit, ChangesOnlyItsOwnLevers) {
  struct Case {
    Difficulty difficulty;
    double damage_share, hit_point_share;
    bool fires_at_gap;
  };
  for (const Case& c :
       {Case{Difficulty::Standard, 1, 1, true}, Case{Difficulty::Recruit, 0.25, 0.35, false}}) {
    SCOPED_TRACE(static_cast<int>(c.difficulty));
    play_on(c.difficulty);
    quiet_battle(24);
    EXPECT_DOUBLE_EQ(armor_lost_to(4), 4 * c.damage_share);
    // The same look on either difficulty: the game's generator seeded alike.
    world.rng().reseed(7);
    const Entity& tank = world.create(game::oTank_ai, 2400, 1500, 0.0);
    world.rng().reseed(7);
    play_on(Difficulty::Standard);
    const Entity& standard = world.create(game::oTank_ai, 2600, 1500, 0.0);
    play_on(c.difficulty);
    EXPECT_EQ(tank.num("stat[0]"_f), std::ceil(standard.num("stat[0]"_f) * c.hit_point_share));
    const Entity& tower = world.create(game::oTower, 2400, 300, 0.0);
    EXPECT_EQ(tower.num("hp"_f), std::ceil(10 * c.hit_point_share));
    // A turret about 400 from the tank: in reach of the game's rule, not yet on Recruit.
    Entity& turret = world.create(game::oTurret_ai, first(game::oTank1)->x() + 440, 700, -2.0);
    const double gap = world.gap(turret, *first(game::oTank1));
    ASSERT_TRUE(gap > 340 && gap < 440) << gap;
    const double armor = campaign().stat[game::Stat::Armor];
    frames(200);
    EXPECT_EQ(campaign().stat[game::Stat::Armor] < armor, c.fires_at_gap) << "hit from " << gap;
    world.restart_game();
    frames(1);
  }
}

TEST_F(Recruit, ALostTankGivesBackAFreshStartsShellsAndTrucksAndAQuarterOfTheScore) {
  for (Difficulty d : {Difficulty::Standard, Difficulty::Recruit}) {
    SCOPED_TRACE(static_cast<int>(d));
    play_on(d);
    quiet_battle(24);
    campaign().ammo = 7;
    campaign().trucks = 0;
    campaign().funds = 50;
    campaign().score = 1000;
    world.create(game::oGameOver, 0, 0, 0.0);
    world.create(game::oGameOver, 0, 0, 0.0);  // a second banner gives nothing more
    const bool recruit = d == Difficulty::Recruit;
    EXPECT_EQ(campaign().ammo, recruit ? 120 : 7);
    EXPECT_EQ(campaign().trucks, recruit ? 3 : 0);
    EXPECT_EQ(campaign().funds, recruit ? 300 : 50);
    world.restart_game();
    frames(1);
  }
}

TEST_F(Recruit, GameOverOffersItToAPlayerWhoHasWonNoLevelAndATapSwitchesIt) {
  play_on(Difficulty::Standard);
  quiet_battle(24);
  world.create(game::oGameOver, 0, 0, 0.0);
  frames(1);
  EXPECT_TRUE(texts().count("Too hard? Play on Recruit"));
  ASSERT_TRUE(world.focus().has_value());
  world.input().key_down(eng::key::Enter);  // at once: a shot meant for the battle
  frames(1);
  world.input().key_up(eng::key::Enter);
  EXPECT_EQ(state.options.difficulty, Difficulty::Standard) << "not in its first half second";
  frames(20);
  world.input().tap({640, 636});
  frames(1);
  EXPECT_EQ(state.options.difficulty, Difficulty::Recruit);
  EXPECT_EQ(game::load_options(state.storage).difficulty, Difficulty::Recruit) << "kept";
  frames(1);
  EXPECT_TRUE(texts().count("Recruit difficulty: ON"));
  world.restart_game();
  frames(1);
  campaign().level = 1;
  quiet_battle(24);
  world.create(game::oGameOver, 0, 0, 0.0);
  frames(1);
  EXPECT_FALSE(texts().count("Too hard? Play on Recruit")) << "a player who has won a level";
}

}  // namespace
