// The player's turret and what it fires: aim, reloads, shells and rounds spent, the premium
// patterns' barrels, and each projectile's life.
#include <cmath>
#include <fstream>
#include <map>

#include "../game_fixture.hpp"
#include "engine/geometry.hpp"
#include "game/state/catalogue.hpp"
#include "game/state/usable_stats.hpp"

using eng::Entity;
using eng::Vec2;
using namespace eng::literals;
namespace key = eng::key;

namespace {

constexpr game::GameKind kProjectiles[] = {
    game::oTurretBullet1, game::oTurretBullet2, game::oTurretBullet3, game::oTurretHowitzer,
    game::oTankHeavyMg,   game::oTank1TwinMg,   game::oTank1mg,       game::oMissile};

class Turret : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    define_test_bunker();
  }
  // A battle with the given turret on the first standard hull, the briefing gone.
  Entity& battle_with(int turret_id) {
    world.start();
    eng::Rng rng(1);
    game::apply_hull(campaign(), game::hull_entry(1), rng);
    if (turret_id > 0) game::apply_turret(campaign(), game::turret_entry(turret_id), rng);
    world.enter_scene_now("rLvl1");
    clear_enemies();
    return *first(game::oTurret1);
  }
  // What the turret's projectiles are right now, by kind.
  std::vector<Entity*> shots() {
    std::vector<Entity*> out;
    for (game::GameKind k : kProjectiles) world.for_each(k, [&](Entity& e) { out.push_back(&e); });
    return out;
  }
  void press_for(int code, int n) {
    world.input().key_down(code);
    frames(n);
    world.input().key_up(code);
  }
};

TEST_F(Turret, ThundrakeBarrelsFollowTheMuzzlePoints) {
  Entity& t = battle_with(13);
  for (double angle : {90.0, 0.0}) {
    for (Entity* s : shots()) world.remove(*s);
    t.set_angle(angle);
    t.num("cannonshot"_f) = 0;
    world.input().key_down(key::Space);
    frames(1);
    world.input().key_up(key::Space);
    const Vec2 at = t.pos();
    const std::vector<Entity*> made = shots();
    ASSERT_EQ(made.size(), 3u);
    // Made at the muzzle, then one frame of flight at 8 along the aim.
    const Vec2 step{8 * eng::dcos(angle), -8 * eng::dsin(angle)};
    const std::vector<Vec2> expected =
        angle == 90
            ? std::vector<Vec2>{{at.x - 15, at.y - 74}, {at.x, at.y - 74}, {at.x + 15, at.y - 74}}
            : std::vector<Vec2>{{at.x + 74, at.y - 15}, {at.x + 74, at.y}, {at.x + 74, at.y + 15}};
    std::vector<Vec2> got;
    for (Entity* s : made) got.push_back({s->x() - step.x, s->y() - step.y});
    std::sort(got.begin(), got.end(), [](Vec2 a, Vec2 b) { return a.x + a.y < b.x + b.y; });
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_NEAR(got[i].x, expected[i].x, 1e-6) << angle;
      EXPECT_NEAR(got[i].y, expected[i].y, 1e-6) << angle;
    }
    for (Entity* s : made) EXPECT_EQ(s->angle(), angle);
  }
}

// The standard turrets' barrels end on their sprites' right-hand edge (their art is drawn so);
// a shell leaves there, not beyond the barrel.
TEST_F(Turret, StandardShellsLeaveFromTheBarrelsTip) {
  for (int id = 1; id <= 9; ++id) {
    Entity& t = battle_with(id);
    t.set_angle(0);
    frames(1);
    for (Entity* s : shots()) world.remove(*s);
    world.input().key_down(key::Space);
    frames(1);
    world.input().key_up(key::Space);
    const std::vector<Entity*> made = shots();
    ASSERT_EQ(made.size(), 1u) << id;
    const eng::SpriteInfo& art = world.sprites().info(t.sprite());
    const double sprite_right = t.x() - art.origin.x + art.cell_w;
    EXPECT_NEAR(made[0]->x() - 8, sprite_right, 1e-6)
        << "turret " << id;  // one frame of flight at 8
    EXPECT_NEAR(made[0]->y(), t.y(), 1e-6) << "turret " << id;
  }
}

TEST_F(Turret, EveryPremiumShotSpendsOneShellWhateverItsBarrels) {
  struct Case {
    int id;
    std::map<game::GameKind, int> kinds;
    std::map<double, int> depths;
  };
  const std::vector<Case> cases = {
      {10, {{game::oTurretHowitzer, 1}}, {{-4, 1}}},
      {11, {{game::oTurretBullet1, 2}}, {{-2, 2}}},
      {12, {{game::oTurretHowitzer, 5}}, {{-4, 5}}},
      {13, {{game::oTurretBullet1, 2}, {game::oTurretHowitzer, 1}}, {{-2, 2}, {-4, 1}}},
      {14, {{game::oTurretBullet1, 4}}, {{-2, 4}}},
      {15, {{game::oTurretBullet1, 3}}, {{-2, 3}}},
      {16, {{game::oTurretHowitzer, 3}}, {{-4, 3}}},
      {17, {{game::oTurretBullet1, 3}}, {{-2, 3}}},
      {18, {{game::oMissile, 1}}, {{-4, 1}}},
      {19, {{game::oTurretBullet1, 1}}, {{-4, 1}}},
      {20, {{game::oMissile, 2}}, {{-4, 2}}},
      {21, {{game::oTurretHowitzer, 2}}, {{-4, 2}}},
  };
  for (const Case& c : cases) {
    battle_with(c.id);
    campaign().ammo = 10;
    press_for(key::Space, 1);
    std::map<game::GameKind, int> kinds;
    std::map<double, int> depths;
    for (Entity* s : shots()) {
      ++kinds[static_cast<game::GameKind>(s->kind())];
      ++depths[s->depth];
    }
    EXPECT_EQ(kinds, c.kinds) << c.id;
    EXPECT_EQ(depths, c.depths) << c.id;
    EXPECT_EQ(campaign().ammo, 9) << c.id;
  }
}

TEST_F(Turret, PremiumShotsTakeTheirLookFromTheTurret) {
  battle_with(10);
  press_for(key::Space, 1);
  EXPECT_EQ(first(game::oTurretHowitzer)->sprite(), world.sprite("sTurretHowitzerHeavy"));
  battle_with(16);
  press_for(key::Space, 1);
  EXPECT_EQ(first(game::oTurretHowitzer)->sprite(), world.sprite("sTurretHowitzer"));
  battle_with(20);
  press_for(key::Space, 1);
  world.for_each(game::oMissile, [](Entity& m) { EXPECT_EQ(m.frame, 1); });
  // The Doomsday's missiles leave level with the turret, 20 to either side.
  Entity& t = *first(game::oTurret1);
  std::vector<double> side;
  world.for_each(game::oMissile, [&](Entity& m) { side.push_back(m.y() - t.y()); });
  std::sort(side.begin(), side.end());
  ASSERT_EQ(side.size(), 2u);
  EXPECT_NEAR(side[0], -20 - 8 * eng::dsin(t.angle()), 1e-6);
  EXPECT_NEAR(side[1], 20 - 8 * eng::dsin(t.angle()), 1e-6);
}

TEST_F(Turret, MachineGunBurstsSpendOneRoundEach) {
  // Every turret fires every 10 frames while M is held; the Grim Reaper's twin guns replace the
  // coaxial one, the Butcher's row adds to it.
  for (int id = 0; id <= 21; ++id) {
    battle_with(id);
    const double rounds = campaign().mgrnds;
    world.input().key_down(key::M);
    frames(1);
    const int per_burst = count(game::oTank1mg);
    frames(29);
    world.input().key_up(key::M);
    EXPECT_EQ(campaign().mgrnds, rounds - 3) << id;
    EXPECT_EQ(per_burst, id == 17 ? 2 : id == 19 ? 7 : 1) << id;
  }
}

TEST_F(Turret, TheCannonFiresAtOnceThenEveryReload) {
  battle_with(1);  // reload 60
  const double ammo = campaign().ammo;
  std::vector<std::uint64_t> shot_frames;
  world.input().key_down(key::Space);
  for (int f = 0; f < 121; ++f) {
    const double before = campaign().ammo;
    frames(1);
    if (campaign().ammo < before) shot_frames.push_back(static_cast<std::uint64_t>(f));
  }
  EXPECT_EQ(shot_frames, (std::vector<std::uint64_t>{0, 60, 120}));
  EXPECT_EQ(campaign().ammo, ammo - 3);
}

TEST_F(Turret, TheLastShellFiresAndOpensOneOffer) {
  battle_with(12);
  campaign().ammo = 1;
  world.input().key_down(key::Space);
  frames(1);
  int shells = 0;  // the offer pauses the battle at once, so they are frozen where they flew
  world.for_each(game::oTurretHowitzer, [&](Entity&) { ++shells; });
  EXPECT_EQ(shells, 5);
  EXPECT_EQ(campaign().ammo, 0);
  EXPECT_EQ(count(game::oOutOfAmmo), 1);
  frames(200);
  EXPECT_EQ(count(game::oOutOfAmmo), 1);
}

TEST_F(Turret, AimingAndTheHatchNeedTheCrewAboard) {
  Entity& t = battle_with(1);  // turn rate 2
  Entity& hull = *first(game::oTank1);
  const double aim = t.angle();
  press_for(key::Left, 10);
  EXPECT_EQ(t.angle(), aim + 20);
  world.input().key_down(key::Left);
  world.input().key_down(key::Right);
  frames(10);
  world.input().key_up(key::Left);
  world.input().key_up(key::Right);
  EXPECT_EQ(t.angle(), aim + 20);  // both keys cancel
  press_for(key::A, 10);
  EXPECT_EQ(t.angle(), aim + 20);  // the hull turns under it
  EXPECT_NE(hull.angle(), aim);
  press_for(key::O, 1);
  EXPECT_EQ(t.num("observe"_f), 1);
  EXPECT_EQ(audio.count("play", "sndHatch"), 1);
  hull.num("active"_f) = 0;  // the crewman is out
  press_for(key::O, 1);
  press_for(key::Right, 10);
  press_for(key::Space, 1);
  EXPECT_EQ(t.num("observe"_f), 1);
  EXPECT_EQ(t.angle(), aim + 20);
  EXPECT_TRUE(shots().empty());
}

TEST_F(Turret, WithoutATurretTheCannonSpendsNothing) {
  battle_with(0);
  const double ammo = campaign().ammo;
  press_for(key::Space, 5);
  EXPECT_EQ(campaign().ammo, ammo);
  EXPECT_TRUE(shots().empty());
  EXPECT_EQ(count(game::oOutOfAmmo), 0);
}

TEST_F(Turret, EachProjectileLivesItsOwnTime) {
  battle_with(1);
  const std::map<game::GameKind, int> lifetime = {
      {game::oTurretBullet1, 60},  {game::oTurretBullet2, 60}, {game::oTurretBullet3, 60},
      {game::oTurretHowitzer, 90}, {game::oTankHeavyMg, 75},   {game::oTank1TwinMg, 60},
      {game::oTank1mg, 60}};
  for (const auto& [kind, frames_alive] : lifetime) {
    Entity& p = world.create(kind, 2000, 300, -2.0);  // standing still, far from anything
    const eng::Handle h = p.handle();
    frames(frames_alive - 1);
    EXPECT_NE(world.get(h), nullptr) << kind;
    frames(1);
    EXPECT_EQ(world.get(h), nullptr) << kind;
  }
}

TEST_F(Turret, TheDelayedShellShowsItselfSixFramesOut) {
  battle_with(8);
  press_for(key::Space, 1);
  Entity* shell = first(game::oTurretBullet3);
  ASSERT_NE(shell, nullptr);
  const std::size_t bursts = effects.bursts.size();
  frames(5);
  EXPECT_FALSE(shell->visible);
  frames(1);
  EXPECT_TRUE(shell->visible);
  EXPECT_EQ(effects.bursts.size(), bursts + 2);
}

TEST_F(Turret, ProjectilesLeaveAtTheSceneEdge) {
  battle_with(1);
  Entity& p = world.create(game::oTurretBullet1, 20, 300, -2.0);
  p.set_direction(180);
  p.set_speed(8);
  const eng::Handle h = p.handle();
  int alive = 0;
  double last_right = p.box().right;
  while (world.get(h) && alive < 60) {
    last_right = world.get(h)->box().right;
    frames(1);
    ++alive;
  }
  EXPECT_LT(alive, 60);
  EXPECT_GE(last_right, 0);  // it was still touching the scene...
  EXPECT_LT(last_right, 8);  // ...and went in the frame its box left it
}

TEST_F(Turret, StructuresStopShellsAndRoundsByTheirOwnRules) {
  battle_with(1);
  Entity& bunker = world.create("oTestBunker", 2000, 300, 0.0);
  auto fire_at = [&](game::GameKind kind) {
    Entity& p = world.create(kind, 1900, 300, -2.0);
    p.set_speed(8);
    const eng::Handle h = p.handle();
    frames(20);
    return world.get(h) == nullptr;
  };
  EXPECT_TRUE(fire_at(game::oTurretBullet1));
  EXPECT_TRUE(fire_at(game::oTank1mg));
  bunker.num("hp"_f) = 0;  // a wreck: its own rule still takes the shell
  EXPECT_TRUE(fire_at(game::oTurretBullet1));
  EXPECT_TRUE(fire_at(game::oTankHeavyMg));
}

TEST_F(Turret, AMissileBlastGrowsThirtyFrames) {
  battle_with(18);
  world.create("oTestBunker", 2000, 300, 0.0);
  Entity& m = world.create(game::oMissile, 1900, 300, -4.0);
  m.set_speed(8);
  const eng::Handle h = m.handle();
  double largest = 0;
  int blast_frames = 0;
  for (int f = 0; f < 80; ++f) {
    frames(1);
    Entity* e = world.get(h);
    if (!e) break;
    if (e->kind() == game::oMissileExplosion) {
      ++blast_frames;
      largest = std::max(largest, e->xscale());
      EXPECT_EQ(e->speed(), 0);
    }
  }
  EXPECT_EQ(world.get(h), nullptr);
  EXPECT_EQ(blast_frames, 30);  // made in one frame, removed in its 30th update
  EXPECT_NEAR(largest, 2.95, 1e-9);
}

}  // namespace

TEST_F(Turret, ReloadsFromTheSaveAreBroughtIntoAUsableRange) {
  struct Case {
    const char* stat5;
    std::vector<std::uint64_t> first_shots;  // frames of the first three shots
  };
  const std::vector<Case> cases{
      {"0", {0, 1, 2}},  // at least one frame: the cannon never jams
      {"0.4", {0, 1, 2}},
      {"-3", {0, 1, 2}},
      {"30.9", {0, 30, 60}},  // whole frames, as a timer counts them
      {"1e308", {0, game::kMaxReloadFrames, 2 * game::kMaxReloadFrames}},
  };
  world.start();
  for (const Case& c : cases) {
    std::ofstream(dir / "savedata.ini", std::ios::trunc)
        << "[save1]\nbody = 1\nturret = 1\nstat0 = 1e9\nstat1 = 4\nstat6 = 1\nstat5 = " << c.stat5
        << "\n";
    world.restart_game();  // start-up reads the save
    frames(1);
    world.enter_scene_now("rLvl1");  // with its enemies, so that it lasts past two long reloads
    std::vector<std::uint64_t> shot_frames;
    world.input().key_down(key::Space);
    for (std::uint64_t f = 0; shot_frames.size() < 3 && f <= c.first_shots.back(); ++f) {
      const double before = campaign().ammo;
      frames(1);
      if (campaign().ammo < before) shot_frames.push_back(f);
    }
    world.input().key_up(key::Space);
    EXPECT_EQ(shot_frames, c.first_shots) << "stat5 = " << c.stat5;
    // The file keeps what it said: only the rules see the usable value.
    game::save_campaign(world);
    game::Campaign saved;
    game::campaign_load(saved, eng::Storage(dir));
    EXPECT_EQ(saved.stat[game::Stat::Reload], std::stod(c.stat5)) << c.stat5;
  }
}

TEST_F(Turret, ExtremeStatsFromTheSaveKeepTheTankFiniteAndInItsRules) {
  // Top speed below 0, a turn of 1e308 degrees a frame, a fuel burn that would make fuel.
  std::ofstream(dir / "savedata.ini") << "[save1]\nbody = 1\nturret = 1\nstat0 = 1e9\nstat1 = "
                                         "-4\nstat3 = 1e308\nstat5 = 60\nstat6 = -1e308\n";
  world.start();
  world.enter_scene_now("rLvl1");
  clear_enemies();
  for (int code : {key::W, key::Left}) world.input().key_down(code);
  frames(400);  // three fuel ticks
  const Entity* hull = first(game::oTank1);
  const Entity* turret = first(game::oTurret1);
  ASSERT_TRUE(hull && turret);
  EXPECT_EQ(hull->speed(), 0);  // no speed to reach
  EXPECT_TRUE(std::isfinite(turret->angle()));
  EXPECT_LE(campaign().fuel, 100);
  EXPECT_TRUE(std::isfinite(campaign().fuel));
}
