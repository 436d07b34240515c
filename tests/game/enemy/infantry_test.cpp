// Enemy infantry: turning toward the tank, when soldiers throw and shoot, what kills them, what
// a death pays and leaves, and the marker the open hatch shows.
#include <set>

#include "../quiet_battle.hpp"

using eng::Entity;
using namespace eng::literals;

namespace {

// Each test starts or restarts a battle with quiet_battle, sets soldiers down at offsets from the
// hull it returns, then steps frames. Its argument is the hull's armor: 1e9 outlasts long fire, 0
// stands for a lost tank.
class Infantry : public test::QuietBattle {
 protected:
  // The type is written after the creation, so it replaces whatever weapon the soldier came up
  // with.
  Entity& soldier(double x, double y, const char* type = "Rifle") {
    Entity& s = world.create(game::oSoldier1, x, y, 0.0);
    s.text("soldiertype"_f) = type;
    return s;
  }
  // Runs n frames and tells how many projectiles of each kind came into being meanwhile.
  std::map<game::GameKind, int> fired_during(int n) {
    // Serials go into sets because a projectile in flight is met again on later frames and must
    // count once. A kind that never appeared gets no entry, so callers ask contains before at, and
    // an empty map means that nothing was fired.
    std::map<game::GameKind, std::set<std::uint64_t>> seen;
    for (int i = 0; i < n; ++i) {
      frames(1);
      for (game::GameKind k : {game::oGrenade1, game::oRifleBullet1, game::oBazookaBullet})
        world.for_each(k, [&](Entity& e) { seen[k].insert(e.serial()); });
    }
    std::map<game::GameKind, int> out;
    for (const auto& [k, serials] : seen) out[k] = static_cast<int>(serials.size());
    return out;
  }
};

TEST_F(Infantry, SoldiersTurnATenthOfTheShorterWayEachFrame) {
  struct Case {
    double start, after_one;  // the tank lies straight above (90)
  };
  // From 350 the way to 90 is 100 forward, so a tenth gives 360, which is not wrapped to 0. From
  // -100 it is 190 forward or 170 back, so he turns back 17 to -117.
  const Case cases[] = {{0, 9}, {350, 350 + 10}, {-100, -100 - 17}, {90, 90}};
  for (const Case& c : cases) {
    const Entity& hull = quiet_battle();
    Entity& s = soldier(hull.x(), hull.y() + 300);
    s.set_angle(c.start);
    frames(1);
    EXPECT_NEAR(s.angle(), c.after_one, 1e-9) << c.start;
    // Each frame leaves nine tenths of the difference, so after 200 more even 170 degrees shrink
    // to about 1e-7. The remainder is needed because the angle may settle a full turn away, at 450
    // or -270.
    frames(200);
    EXPECT_NEAR(std::remainder(s.angle() - 90, 360.0), 0, 1e-6) << c.start;
  }
}

TEST_F(Infantry, ReachOfGrenadesRiflesAndBazookas) {
  struct Case {
    const char* type;
    double gap;
    bool house_between;
    bool grenades, shots;
  };
  // The gaps lie on both sides of each limit: grenades at 96 but not at 100, bazooka shots at 256
  // but not at 262. A house in between stops the shots, while grenades still go over it.
  const Case cases[] = {
      {"Rifle", 80, false, true, true},     {"Rifle", 96, false, true, true},
      {"Rifle", 100, false, false, true},   {"Rifle", 600, false, false, true},
      {"Bazooka", 256, false, false, true}, {"Bazooka", 262, false, false, false},
      {"Rifle", 80, true, true, false},     {"Bazooka", 80, true, true, false},
  };
  for (const Case& c : cases) {
    Entity& hull = quiet_battle(1e9);
    // The soldier faces the tank from its left, so his box stays 20 across: gap = distance - 32
    // - 10.
    const double x = hull.x() - 42 - c.gap;
    soldier(x, hull.y(), c.type);
    if (c.house_between) world.create("oTestHouse", x + 40, hull.y(), 0.0);
    // The timer runs 90 frames, so 4320 frames give 48 chances to fire.
    const auto fired = fired_during(90 * 48);
    const int grenades = fired.contains(game::oGrenade1) ? fired.at(game::oGrenade1) : 0;
    const int shots = (fired.contains(game::oRifleBullet1) ? fired.at(game::oRifleBullet1) : 0) +
                      (fired.contains(game::oBazookaBullet) ? fired.at(game::oBazookaBullet) : 0);
    // The sum above mixes both kinds of shot, so a soldier firing the other type's weapon would go
    // unnoticed without this count.
    const int other = std::string_view(c.type) == "Rifle"
                          ? (fired.contains(game::oBazookaBullet) ? 1 : 0)
                          : (fired.contains(game::oRifleBullet1) ? 1 : 0);
    EXPECT_EQ(other, 0) << c.type;
    // 48 expiries: about 24 grenades and 8 shots where they are allowed.
    if (c.grenades) {
      // The bounds are wide, half to one and a half times the expected 24, because the number
      // thrown varies with the random draws.
      EXPECT_GT(grenades, 12) << c.type << " " << c.gap;
      EXPECT_LT(grenades, 36) << c.type << " " << c.gap;
    } else {
      EXPECT_EQ(grenades, 0) << c.type << " " << c.gap;
    }
    if (c.shots) {
      EXPECT_GT(shots, 1) << c.type << " " << c.gap;
      EXPECT_LT(shots, 18) << c.type << " " << c.gap;
    } else {
      EXPECT_EQ(shots, 0) << c.type << " " << c.gap;
    }
  }
}

TEST_F(Infantry, ShotsLeaveFromTheSoldierAimedAtTheTankEveryNinetyFrames) {
  Entity& hull = quiet_battle(1e9);
  const Entity& s = soldier(hull.x() - 400, hull.y() - 300);  // out of the bullets' 480 px reach
  EXPECT_EQ(s.timer(0), 90);
  std::set<std::uint64_t> seen;
  for (int i = 0; i < 90 * 40; ++i) {
    frames(1);
    world.for_each(game::oRifleBullet1, [&](Entity& b) {
      // The insertion succeeds just the first time a bullet is met, so its place is checked one
      // frame after it was fired and not later in its flight.
      if (seen.insert(b.serial()).second) {
        // The tank is 400 right and 300 down, 500 away, so the cosine of the aim is 0.8 and the
        // first frame's 8 pixels move the bullet 6.4 to the right.
        const double aim = eng::point_direction(s.pos(), hull.pos());
        EXPECT_NEAR(b.direction(), aim, 1e-9);
        EXPECT_NEAR(b.angle(), aim, 1e-9);
        EXPECT_EQ(b.speed(), 8);
        EXPECT_EQ(b.depth, -1);
        // Made at the soldier this frame, then one frame of flight.
        EXPECT_NEAR(b.x(), s.x() + 8 * eng::dcos(aim), 1e-9);
        // The loop counts from 0, so the first expiry falls at i = 89.
        EXPECT_EQ((i + 1) % 90, 0) << i;
      }
    });
  }
  // Without a shot none of the checks in the loop would have run, and the test would pass for
  // nothing.
  EXPECT_GT(seen.size(), 0u);
}

TEST_F(Infantry, ALostTankIsNeverShotAtAgain) {
  Entity& hull = quiet_battle(0);
  // The gap is 100 - 42 = 58, within reach of both grenades and rifle, so the silence below can't
  // come from distance.
  Entity& s = soldier(hull.x() - 100, hull.y());
  frames(90);
  EXPECT_EQ(s.timer(0), -1);  // the expiry found no armor: the rhythm has stopped
  // Armor is back for ten more periods, but the stopped timer is not started again.
  campaign().stat[game::Stat::Armor] = 100;
  const auto fired = fired_during(900);
  EXPECT_TRUE(fired.empty());
}

TEST_F(Infantry, EveryPlayerWeaponButHowitzerAndMissileKills) {
  struct Case {
    game::GameKind kind;
    bool kills, projectile_stays;
  };
  // Killing and being used up are separate: the two bursts kill and stay, while the howitzer shell
  // and the missile do neither.
  const Case cases[] = {
      {game::oTurretBullet1, true, false},
      {game::oTurretBullet2, true, false},
      {game::oTurretBullet3, true, false},
      {game::oTank1mg, true, false},
      {game::oTank1TwinMg, true, false},
      {game::oTankHeavyMg, true, false},
      {game::oPlayerRifleBullet, true, false},
      {game::oMissileExplosion, true, true},
      {game::oPlayerGrenadeExplode, true, true},
      {game::oTurretHowitzer, false, true},
      {game::oMissile, false, true},
  };
  for (const Case& c : cases) {
    const Entity& hull = quiet_battle();
    Entity& s = soldier(hull.x() + 300, hull.y() - 200);
    s.set_angle(30);
    campaign().score = 1000;
    // The 10 points of a kill carry the score past 1005, so the record must follow to 1010;
    // without a kill it must stay.
    campaign().hiscore = 1005;
    campaign().enemies = 5;
    Entity& p = world.create(c.kind, s.x(), s.y(), -2.0);
    p.set_speed(0);
    // The projectile may be gone after the frame, so it is looked up by handle. The soldier's
    // handle still finds him when dead, because he changes kind in place.
    const eng::Handle ph = p.handle(), sh = s.handle();
    // He turns toward the tank in the frame's update, before the contact.
    const double facing =
        30 + 0.1 * std::remainder(eng::point_direction(s.pos(), hull.pos()) - 30, 360.0);
    frames(1);
    ASSERT_NE(world.get(sh), nullptr);
    const bool dead = world.get(sh)->kind() == game::oDeadSoldier1;
    EXPECT_EQ(dead, c.kills) << c.kind;
    EXPECT_EQ(world.get(ph) != nullptr, c.projectile_stays) << c.kind;
    EXPECT_EQ(campaign().score, c.kills ? 1010 : 1000) << c.kind;
    EXPECT_EQ(campaign().hiscore, c.kills ? 1010 : 1005) << c.kind;
    EXPECT_EQ(campaign().enemies, c.kills ? 4 : 5) << c.kind;
    EXPECT_EQ(count(game::oBlood), c.kills ? 1 : 0) << c.kind;
    if (!dead) continue;
    // The body lies where he stood, facing the same way, grey; and it pays nothing more.
    EXPECT_EQ(s.pos(), (eng::Vec2{hull.x() + 300, hull.y() - 200}));
    // The tank lies at about 213.7 degrees from him, 176.3 the shorter way back from 30, so one
    // turn brings him to about 12.4.
    EXPECT_NEAR(s.angle(), facing, 1e-9);
    EXPECT_EQ(s.tint, eng::kGrey);
    world.create(game::oTurretBullet1, s.x(), s.y(), -2.0).set_speed(0);
    frames(1);
    EXPECT_EQ(campaign().score, 1010) << c.kind;
    // The bullet is still there: a body neither stops it nor uses it up.
    EXPECT_EQ(count(game::oTurretBullet1), 1) << c.kind;
  }
}

TEST_F(Infantry, TheTankRunsSoldiersOverEvenStandingEmpty) {
  Entity& hull = quiet_battle();
  press(eng::key::E);  // the crewman steps out, the hull stands
  ASSERT_EQ(hull.num("active"_f), 0);
  const double score = campaign().score;
  // At 20 pixels from the hull's middle the boxes overlap from the start, as they would below 32 +
  // 10 = 42.
  const eng::Handle s = soldier(hull.x() + 20, hull.y()).handle();
  frames(1);
  EXPECT_EQ(world.get(s)->kind(), game::oDeadSoldier1);
  EXPECT_EQ(campaign().score, score + 10);
  EXPECT_EQ(count(game::oEnemies), 1);  // the rule-less one; a body is no enemy
}

TEST_F(Infantry, OneGrenadeBurstKillsOneSoldierAndASpentOneNone) {
  const Entity& hull = quiet_battle();
  soldier(hull.x() + 300, hull.y() - 200);
  soldier(hull.x() + 305, hull.y() - 200);
  // The burst touches both men, who stand 5 pixels apart. The first death sets its explode mark,
  // and the second frame shows that the other man is spared.
  Entity& burst = world.create(game::oPlayerGrenadeExplode, hull.x() + 302, hull.y() - 200, -1.0);
  frames(2);
  EXPECT_EQ(count(game::oSoldier1), 1);
  EXPECT_EQ(count(game::oDeadSoldier1), 1);
  EXPECT_EQ(burst.num("explode"_f), 1);
  Entity& spent = world.create(game::oPlayerGrenadeExplode, hull.x() + 302, hull.y() - 200, -1.0);
  // The mark is set before the burst lives through a frame, so it has no chance to kill.
  spent.num("explode"_f) = 1;
  frames(9);
  EXPECT_EQ(count(game::oSoldier1), 1);
}

TEST_F(Infantry, BloodSpreadsForThreeSecondsUnderTheBody) {
  const Entity& hull = quiet_battle();
  const eng::Handle s = soldier(hull.x() + 300, hull.y() - 200).handle();
  world.create(game::oTank1mg, hull.x() + 300, hull.y() - 200, -2.0).set_speed(0);
  frames(1);
  ASSERT_EQ(world.get(s)->kind(), game::oDeadSoldier1);
  Entity& blood = *first(game::oBlood);
  EXPECT_EQ(blood.depth, 1);
  EXPECT_DOUBLE_EQ(blood.alpha, 0.7);
  EXPECT_EQ(blood.pos(), world.get(s)->pos());
  // The blood gets its first update on the frame after the death and is full size at the 90th, so
  // at 89 it must still fall short.
  frames(89);  // 89 updates
  EXPECT_LT(blood.xscale(), 1 - 1e-3);
  frames(1);
  EXPECT_NEAR(blood.xscale(), 1, 1e-9);
  // The growth must stop at full size and not run on.
  frames(100);
  EXPECT_NEAR(blood.xscale(), 1, 1e-9);
  EXPECT_NEAR(blood.yscale(), 1, 1e-9);
}

TEST_F(Infantry, SoldiersCarryTheirWeaponsAndTheOpenHatchSpotsThemUnderTrees) {
  const Entity& hull = quiet_battle();
  Entity& rifleman = soldier(hull.x() + 300, hull.y() - 150, "Rifle");
  Entity& bazooka = soldier(hull.x() - 300, hull.y() + 150, "Bazooka");
  // A tree may come up a hedgehog in battle: plant again until it is a tree.
  while (count(game::oTree) == 0) {
    // A hedgehog from the last try is taken away first, so they don't pile up on the bazooka man.
    world.for_each(game::oHedgehog, [&](Entity& h) { world.remove(h); });
    world.create(game::oTree, bazooka.x(), bazooka.y(), -3.0);
  }
  // Gives the places of a sprite in the last frame's drawing list. A later place is painted over
  // an earlier one, so comparing places tells what covers what.
  auto ops_of = [&](const char* sprite) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < draw.ops.size(); ++i)
      if (draw.ops[i].type == eng::DrawOp::Type::Sprite &&
          draw.ops[i].sprite.sprite == world.sprite(sprite))
        at.push_back(i);
    return at;
  };
  frames(1);
  EXPECT_TRUE(ops_of("sBinoculars").empty());
  // Weapon shadow 19 ahead, weapon 16 ahead, his shadow, himself.
  const auto rifles = ops_of("sRifle1");
  ASSERT_EQ(rifles.size(), 2u);
  const eng::SpriteDraw& shadow = draw.ops[rifles[0]].sprite;
  const eng::SpriteDraw& gun = draw.ops[rifles[1]].sprite;
  const eng::Vec2 ahead19 = eng::muzzle_point(rifleman.pos(), rifleman.angle(), 19, 0);
  const eng::Vec2 ahead16 = eng::muzzle_point(rifleman.pos(), rifleman.angle(), 16, 0);
  EXPECT_NEAR(shadow.pos.x, ahead19.x, 1e-9);
  EXPECT_NEAR(shadow.pos.y, ahead19.y, 1e-9);
  EXPECT_EQ(shadow.tint, eng::kBlack);
  EXPECT_EQ(shadow.alpha, 0.5);
  EXPECT_NEAR(gun.pos.x, ahead16.x, 1e-9);
  EXPECT_EQ(gun.tint, eng::kWhite);
  EXPECT_EQ(ops_of("sBazooka").size(), 2u);

  first(game::oTurret1)->num("observe"_f) = 1;
  frames(1);
  const auto marks = ops_of("sBinoculars");
  // One mark for each living soldier, counted from the world because the number isn't fixed.
  ASSERT_EQ(static_cast<int>(marks.size()), count(game::oSoldier1));  // a tree may bring a soldier
  const auto trees = ops_of("sTree");
  ASSERT_FALSE(trees.empty());
  for (std::size_t m : marks) {
    // Being past the last tree drawn puts the mark above all of them.
    EXPECT_GT(m, trees.back());  // above the crowns that hide him
    EXPECT_EQ(draw.ops[m].sprite.angle, 0);
    EXPECT_DOUBLE_EQ(draw.ops[m].sprite.alpha, 0.8);
  }
  // The marks must go as soon as the hatch closes, so they follow the current value and not a past
  // sighting.
  first(game::oTurret1)->num("observe"_f) = 0;
  frames(1);
  EXPECT_TRUE(ops_of("sBinoculars").empty());
}

}  // namespace
