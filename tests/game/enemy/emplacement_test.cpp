// The enemy's guns: the turret on enemy tanks (looks, rhythm, reach, aim) and the five
// emplacements (hit points, what they fire, line of sight, the one-in-three chance, falling
// silent once the tank's armor is gone, their turning guns).
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "../quiet_battle.hpp"
#include "engine/geometry.hpp"

using eng::Entity;
using eng::Vec2;
using namespace eng::literals;

namespace {

// watch() looks for these kinds alone, so a shot of a kind not listed here would go unrecorded.
constexpr game::GameKind kEnemyShots[] = {game::oAiTurretBullet1, game::oAiTurretBullet2,
                                          game::oAiTurretBullet3, game::oAiHeavyMG,
                                          game::oAiTankTwinMg,    game::oBunkerMG};
// Expected directions are worked out from this point, so it has to match where quiet_battle() puts
// the hull.
constexpr Vec2 kTank{1000, 700};

// A shot as it was just after its first frame, traced back to where it was made.
struct Shot {
  // The values are copied out of the projectile, because it may be long gone by the time a test
  // checks them.
  game::GameKind kind;
  Vec2 origin;
  double direction, speed, angle, depth;
  bool has_damage;
  // Holds 0 when has_damage is false, so it means something only together with that flag.
  double damage;
  std::uint64_t frame;
};

// Shots are told from older ones by serial number and tied to their shooter by the point they
// started from, so shooters in one test need positions of their own.
class Emplacement : public test::QuietBattle {
 protected:
  std::uint64_t seen_ = 0;  // the newest projectile already recorded
  std::vector<Shot> shots;

  // Steps n frames, recording every enemy projectile made in them.
  void watch(int n) {
    // One frame at a time, because the origin is found by undoing a single step of movement.
    for (int i = 0; i < n; ++i) {
      frames(1);
      // Kept apart from seen_ until every kind has been looked through. If a bullet with serial 41
      // raised seen_ at once, a bunker round with serial 40 from the same frame, but of a kind
      // later in the list, would be skipped.
      std::uint64_t newest = seen_;
      for (game::GameKind k : kEnemyShots) {
        world.for_each(k, [&](Entity& e) {
          if (e.serial() <= seen_) return;
          newest = std::max(newest, e.serial());
          // The y term is added because y grows downward while direction 90 points up: a shot
          // flying up at speed 8 and now at y 292 started at 292 + 8 = 300.
          const Vec2 origin{e.x() - e.speed() * eng::dcos(e.direction()),
                            e.y() + e.speed() * eng::dsin(e.direction())};
          const bool has = e.has("damage"_f);
          shots.push_back({k, origin, e.direction(), e.speed(), e.angle(), e.depth, has,
                           has ? e.num("damage"_f) : 0, world.frame()});
        });
      }
      seen_ = newest;
    }
  }
  // The tolerance absorbs the rounding left by tracing the origin back through sine and cosine.
  std::vector<Shot> shots_from(Vec2 origin, double tolerance = 1e-6) const {
    std::vector<Shot> out;
    for (const Shot& s : shots)
      if (std::abs(s.origin.x - origin.x) < tolerance &&
          std::abs(s.origin.y - origin.y) < tolerance)
        out.push_back(s);
    return out;
  }
  Entity& battle() {
    Entity& hull = quiet_battle(1e6);  // armor to spare: the tests count shots, not hits
    seen_ = 0;
    // Everything standing at the start counts as already seen, so only projectiles made from here
    // on are recorded.
    world.for_each_entity([&](Entity& e) { seen_ = std::max(seen_, e.serial()); });
    return hull;
  }
};

TEST_F(Emplacement, EachKindFiresItsOwnRoundFromItsCentreAtTheTank) {
  struct Case {
    game::GameKind kind;
    const char* sprite;
    double hp;
    game::GameKind shot;
    bool has_damage;
    double damage;
  };
  const Case cases[] = {
      {game::oBunker, "sBunker2", 24, game::oBunkerMG, false, 0},
      {game::oHeavyBunker, "sHeavyBunker", 32, game::oAiHeavyMG, true, 3},
      {game::oMgMount, "sMgMount", 12, game::oBunkerMG, false, 0},
      {game::oAntiTankGun, "sSandbagMount", 16, game::oAiTurretBullet1, true, 8},
      {game::oTower, "sTower", 10, game::oBunkerMG, false, 0},
  };
  battle();
  const std::uint64_t built = world.frame();
  std::vector<Vec2> at;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Each emplacement gets its own spot, 300 px right of and 150 px below the last, so that
    // shots_from() can tell whose shot is whose.
    at.push_back({1400 + 300.0 * static_cast<double>(i), 300 + 150.0 * static_cast<double>(i)});
    Entity& e = world.create(cases[i].kind, at[i].x, at[i].y, 0.0);
    EXPECT_EQ(e.num("hp"_f), cases[i].hp) << cases[i].kind;
    EXPECT_EQ(world.sprites().info(e.sprite()).name, cases[i].sprite) << cases[i].kind;
    EXPECT_EQ(e.frame_speed(), 0) << cases[i].kind;
    EXPECT_EQ(e.timer(0), 90) << cases[i].kind;
  }
  // Twenty expiries each. At one chance in three, an emplacement stays silent through all of them
  // about three times in ten thousand.
  watch(90 * 20);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const std::vector<Shot> fired = shots_from(at[i]);
    ASSERT_FALSE(fired.empty()) << c.kind;
    for (const Shot& s : fired) {
      EXPECT_EQ(s.kind, c.shot) << c.kind;
      // Built at frame 100, an emplacement may fire at 190, 280 and so on, but at no frame
      // between.
      EXPECT_EQ((s.frame - built) % 90, 0u)
          << c.kind;  // only ever at an expiry of its 90-frame beat
      EXPECT_NEAR(s.direction, eng::point_direction(at[i], kTank), 1e-9) << c.kind;
      EXPECT_EQ(s.angle, s.direction) << c.kind;
      EXPECT_EQ(s.speed, 8) << c.kind;
      EXPECT_EQ(s.depth, 1) << c.kind;
      EXPECT_EQ(s.has_damage, c.has_damage) << c.kind;
      // Rounds without the field have no value to compare; the check above already covers its
      // absence.
      if (c.has_damage) {
        EXPECT_EQ(s.damage, c.damage) << c.kind;
      }
    }
  }
}

TEST_F(Emplacement, FiresOnAboutOneExpiryInThreeWithAClearLine) {
  battle();
  for (int i = 0; i < 6; ++i) world.create(game::oBunker, 2000 + 200.0 * i, 200, 0.0);
  watch(90 * 40);
  const auto n = static_cast<int>(shots.size());  // 240 expiries: 80 expected
  // The bounds lie 25 either side of the expected 80. With 240 independent tries at one in three
  // the standard deviation is about 7.3, so chance alone rarely gets past them.
  EXPECT_GT(n, 55);
  EXPECT_LT(n, 105);
}

TEST_F(Emplacement, AStructureInTheWaySilencesItButAClearLineReachesAnyDistance) {
  battle();
  // The far tower is about 1595 px from the tank (850 across, 1350 down), several times the 460 px
  // that limits the enemy turret.
  const Vec2 behind{1200, 700}, far{150, 2050};
  world.create("oTestHouse", 1100, 700, 0.0);  // between the near bunker and the tank
  world.create(game::oBunker, behind.x, behind.y, 0.0);
  world.create(game::oTower, far.x, far.y, 0.0);
  watch(90 * 20);
  EXPECT_TRUE(shots_from(behind).empty());
  EXPECT_FALSE(shots_from(far).empty());
}

TEST_F(Emplacement, OnlyTheBunkersKeepTheirBeatThroughALostTank) {
  // After an expiry with the armor at 0, the bunkers go on looking and fire again once there is
  // armor; the mount, the gun and the tower never fire again.
  const std::map<game::GameKind, bool> fires_again{{game::oBunker, true},
                                                   {game::oHeavyBunker, true},
                                                   {game::oMgMount, false},
                                                   {game::oAntiTankGun, false},
                                                   {game::oTower, false}};
  battle();
  std::map<game::GameKind, Vec2> at;
  double x = 1400;
  for (const auto& [kind, again] : fires_again) {
    // The position is remembered by kind, because the check at the end looks up each kind's shots
    // by where it stood.
    at[kind] = {x, 250};
    world.create(kind, x, 250, 0.0);
    x += 500;
  }
  campaign().stat[game::Stat::Armor] = 0;
  // Covers the first expiry, at frame 90, with the armor at 0, and ends well before the second at
  // 180, so exactly one expiry meets a lost tank.
  watch(95);
  EXPECT_TRUE(shots.empty());
  campaign().stat[game::Stat::Armor] = 1e6;
  // Thirty expiries, so that a bunker still keeping its beat has only about one chance in 190,000
  // of looking silent.
  watch(90 * 30);
  for (const auto& [kind, again] : fires_again)
    EXPECT_EQ(!shots_from(at[kind]).empty(), again) << kind;
}

TEST_F(Emplacement, TheMountsGunsTurnTowardTheTankOrFaceLeftWithoutOne) {
  battle();
  const Vec2 mg{1200, 500}, at_gun{800, 900};
  world.create(game::oMgMount, mg.x, mg.y, 0.0);
  world.create(game::oAntiTankGun, at_gun.x, at_gun.y, 0.0);
  // Picks out the draws of one sprite in the order they were made, so the shadow and the gun can
  // be told apart by index.
  auto gun_draws = [&](const char* sprite) {
    std::vector<eng::SpriteDraw> out;
    for (const auto& op : draw.ops)
      if (op.type == eng::DrawOp::Type::Sprite && op.sprite.sprite == world.sprite(sprite))
        out.push_back(op.sprite);
    return out;
  };
  frames(1);
  for (auto [sprite, at] : {std::pair{"sHvyMG", mg}, std::pair{"sAnitTankGun", at_gun}}) {
    const auto d = gun_draws(sprite);
    ASSERT_EQ(d.size(), 2u) << sprite;
    EXPECT_EQ(d[0].pos, (Vec2{at.x + 2, at.y + 2}));  // its shadow first
    EXPECT_EQ(d[0].tint, eng::kBlack);
    EXPECT_EQ(d[0].alpha, 0.25);
    EXPECT_EQ(d[1].pos, at);
    EXPECT_EQ(d[1].alpha, 1);
    EXPECT_NEAR(d[1].angle, eng::point_direction(at, kTank), 1e-9) << sprite;
  }
  // With no hull left to aim at, the guns have to fall back to 180, which is left.
  world.remove(*first(game::oTank1));
  frames(1);
  for (const char* sprite : {"sHvyMG", "sAnitTankGun"})
    for (const auto& d : gun_draws(sprite)) EXPECT_EQ(d.angle, 180) << sprite;
  EXPECT_EQ(first(game::oMgMount)->angle(), 0);  // the body stays as it was built
}

// ---- The enemy turret ----

struct Look {
  const char* sprite;
  int frame;
  // In frames. It is compared with the turret's stat[2], as damage is with stat[1].
  int interval;
  double damage;
  game::GameKind shot;
};
// A look is identified by sprite and frame together. The order matters as well: one_of_each_look()
// returns its turrets in the order of this table, and the rhythm test pairs the two by index.
constexpr Look kLooks[] = {
    {"sTurret1", 0, 60, 3, game::oAiTurretBullet1},  {"sTurret1", 1, 90, 5, game::oAiTurretBullet1},
    {"sTurret1", 2, 30, 1, game::oAiTurretBullet1},  {"sTurret2", 0, 90, 4, game::oAiTurretBullet1},
    {"sTurret2", 1, 120, 6, game::oAiTurretBullet2}, {"sTurret2", 2, 60, 2, game::oAiTurretBullet3},
    {"sTurret3", 0, 60, 3, game::oAiHeavyMG},        {"sTurret3", 1, 150, 7, game::oAiHeavyMG},
    {"sTurret3", 2, 75, 2.5, game::oAiTankTwinMg},
};

class EnemyTurret : public Emplacement {
 protected:
  // One turret of every look, parked far beyond reach (where none fires).
  std::vector<Entity*> one_of_each_look() {
    // An entry stays null if its look never came up, so callers have to check before using it.
    std::vector<Entity*> out(std::size(kLooks), nullptr);
    // The look is settled when the turret is created, so turrets are made until each look has
    // turned up; the cap keeps an unlucky run from going on forever.
    for (int tries = 0; tries < 500; ++tries) {
      Entity& t = world.create(game::oTurret_ai, 3500, 200 + 20.0 * tries, -2.0);
      const auto name = world.sprites().info(t.sprite()).name;
      bool kept = false;
      for (std::size_t i = 0; i < std::size(kLooks); ++i) {
        // The test on out[i] keeps the first turret of a look; later ones of the same look are
        // removed below.
        if (name == kLooks[i].sprite && t.frame == kLooks[i].frame && !out[i]) {
          out[i] = &t;
          kept = true;
        }
      }
      if (!kept) world.remove(t);
    }
    return out;
  }
  const Look& look_of(const Entity& t) const {
    for (const Look& l : kLooks)
      if (world.sprites().info(t.sprite()).name == l.sprite && t.frame == l.frame) return l;
    // Throwing stops the test at once, where a guessed interval would make its frame counts
    // meaningless.
    throw std::runtime_error("a turret outside the standard looks");
  }
};

TEST_F(EnemyTurret, EveryLookFiresItsShotOnItsOwnRhythmFromItsMuzzle) {
  battle();
  const std::vector<Entity*> turrets = one_of_each_look();
  for (std::size_t i = 0; i < turrets.size(); ++i) {
    ASSERT_NE(turrets[i], nullptr) << "look " << i << " never came up";
    Entity& t = *turrets[i];
    const Look& look = kLooks[i];
    EXPECT_EQ(t.tint, (eng::Color{240, 200, 40}));
    EXPECT_EQ(t.num("stat[2]"_f), look.interval);
    EXPECT_EQ(t.num("stat[1]"_f), look.damage);
    t.set_pos(1200, 500);  // within reach
    // Emptied for each look, so that indexes 0 to 2 below are this turret's own shots.
    shots.clear();
    // A window one interval long holds exactly one expiry, wherever in its beat the parked turret
    // happens to be.
    watch(look.interval);
    ASSERT_EQ(shots.size(), 1u) << look.sprite << " " << look.frame;
    const std::uint64_t first_shot = shots[0].frame;
    watch(2 * look.interval);
    ASSERT_EQ(shots.size(), 3u);
    for (std::size_t s = 0; s < 3; ++s) {
      const Shot& shot = shots[s];
      // With an interval of 60 and a first shot at frame 425, the others must come at 485 and 545.
      EXPECT_EQ(shot.frame, first_shot + s * static_cast<std::uint64_t>(look.interval));
      EXPECT_EQ(shot.kind, look.shot);
      EXPECT_EQ(shot.damage, look.damage);
      EXPECT_EQ(shot.speed, 8);
      EXPECT_EQ(shot.depth, -2);
      if (s == 0) continue;  // the first may have left before the turret swung round from its park
      const double aim = eng::point_direction(t.pos(), kTank);
      // The shot starts at the barrel's end: the turret's centre moved along the aim by the
      // sprite's reach.
      const Vec2 muzzle =
          eng::muzzle_point(t.pos(), aim, world.sprites().info(t.sprite()).reach_ahead(), 0);
      EXPECT_NEAR(shot.origin.x, muzzle.x, 1e-6);
      EXPECT_NEAR(shot.origin.y, muzzle.y, 1e-6);
      EXPECT_NEAR(shot.direction, aim, 1e-6);
    }
    // The turret and its rounds in flight go before the next look is moved in; the others are
    // still parked out of reach.
    world.remove(t);
    for (game::GameKind k : kEnemyShots) world.for_each(k, [&](Entity& e) { world.remove(e); });
  }
}

TEST_F(EnemyTurret, OutOfReachItKeepsTheBeatAndFiresAtTheFirstExpiryInReach) {
  battle();
  Entity& t = world.create(game::oTurret_ai, 1200, 500, -2.0);
  const int interval = look_of(t).interval;
  watch(interval);
  ASSERT_EQ(shots.size(), 1u);
  const std::uint64_t beat = shots[0].frame;
  t.set_pos(1700, 700);  // a gap of well over 460
  ASSERT_GT(world.gap(t, *first(game::oTank1)), 460);
  // With an interval of 60, the expiries at beat + 60 and beat + 120 pass without a shot and the
  // turret comes back at about + 150. Its shot must then come at + 180, neither at once nor a full
  // interval after the return.
  watch(2 * interval + interval / 2);
  EXPECT_EQ(shots.size(), 1u);
  t.set_pos(1400, 700);  // back within reach, halfway through an interval
  ASSERT_LE(world.gap(t, *first(game::oTank1)), 460);
  watch(interval);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[1].frame, beat + 3 * static_cast<std::uint64_t>(interval));
}

TEST_F(EnemyTurret, ItSeesThroughStructuresAndStopsForGoodWithTheArmor) {
  battle();
  // The house stands between the turret and the tank, an arrangement that silences a bunker but
  // must not stop this gun.
  world.create("oTestHouse", 1100, 700, 0.0);
  Entity& t = world.create(game::oTurret_ai, 1250, 700, -2.0);
  const int interval = look_of(t).interval;
  watch(interval);
  EXPECT_EQ(shots.size(), 1u);
  EXPECT_NEAR(t.angle(), 180, 1e-9);
  campaign().stat[game::Stat::Armor] = 0;
  // One interval holds one expiry, and meeting that one without armor is enough: three more
  // intervals with the armor restored bring no shot.
  watch(interval);
  campaign().stat[game::Stat::Armor] = 1e6;
  watch(3 * interval);
  EXPECT_EQ(shots.size(), 1u);
}

}  // namespace
