// Enemy fire against the player's tank: what each kind costs the armor, the open hatch's
// extra, grenade blasts that hurt once, and the loss of the tank.
#include "../quiet_battle.hpp"

using eng::EffectKind;
using eng::EffectSize;
using eng::Entity;
using namespace eng::literals;

namespace {

class HullDamage : public test::QuietBattle {
 protected:
  // An enemy projectile lying on the hull, not moving: it hits in the next frame.
  Entity& shot_on(const Entity& hull, game::GameKind kind, double damage = -1) {
    Entity& s = world.create(kind, hull.x() + 10, hull.y() + 5, -1.0);
    s.set_speed(0);
    if (damage >= 0) s.num("damage"_f) = damage;
    return s;
  }
  void open_hatch() { first(game::oTurret1)->num("observe"_f) = 1; }
};

TEST_F(HullDamage, EachShotCostsItsArmorAndTheOpenHatchItsExtra) {
  struct Case {
    game::GameKind kind;
    double damage;  // handed over by the shooter; -1 for kinds that carry none
    double armor, closed, open;
  };
  const Case cases[] = {
      {game::oRifleBullet1, -1, 10, 9, 8},
      {game::oBazookaBullet, -1, 24, 18, 12},
      {game::oBunkerMG, -1, 24, 22, 20},
      {game::oAiHeavyMG, 3, 24, 21, 19},
      {game::oAiTurretBullet1, 8, 24, 16, 12},
      {game::oAiTurretBullet2, 2.5, 24, 21.5, 15.5},
      {game::oAiTurretBullet3, 2, 24, 22, 14},
      {game::oAiTankTwinMg, 2.5, 24, 21.5, 19.5},
      {game::oAiTankMg, -1, 24, 24, 24},  // only glances off, hatch open or not
      // Kinds that carry a damage value, fired without one: only the open hatch costs.
      {game::oAiHeavyMG, -1, 24, 24, 22},
      {game::oAiTurretBullet1, -1, 24, 24, 20},
      {game::oAiTurretBullet3, -1, 24, 24, 16},
      {game::oAiTankTwinMg, -1, 24, 24, 22},
  };
  for (const Case& c : cases) {
    for (bool hatch : {false, true}) {
      const Entity& hull = quiet_battle(c.armor);
      if (hatch) open_hatch();
      const eng::Handle shot = shot_on(hull, c.kind, c.damage).handle();
      const eng::Vec2 at = world.get(shot)->pos();
      const std::size_t before = effects.bursts.size();
      frames(1);
      const double expected = hatch ? c.open : c.closed;
      EXPECT_DOUBLE_EQ(campaign().stat[game::Stat::Armor], expected)
          << c.kind << " hatch " << hatch;
      EXPECT_EQ(world.get(shot), nullptr) << c.kind;
      // One grey puff, at the shot, or at the hull for a glancing round.
      const eng::Vec2 puff_at = c.kind == game::oAiTankMg ? hull.pos() : at;
      int puffs = 0;
      for (std::size_t i = before; i < effects.bursts.size(); ++i) {
        const auto& b = effects.bursts[i];
        puffs += b.kind == EffectKind::Smoke && b.size == EffectSize::Medium &&
                 b.color == eng::kGrey && b.pos == puff_at;
      }
      EXPECT_EQ(puffs, 1) << c.kind;
      EXPECT_EQ(count(game::oGameOver), 0) << c.kind;
    }
  }
}

TEST_F(HullDamage, TheLastArmorLostDestroysTheTank) {
  Entity& hull = quiet_battle(3);
  hull.set_speed(2);
  const eng::Vec2 rocket_at = shot_on(hull, game::oBazookaBullet).pos();
  const int booms = audio.count("play", "sndBunkerExplosion");
  frames(1);
  const eng::Vec2 wreck_at = hull.pos();
  EXPECT_EQ(campaign().stat[game::Stat::Armor], 0);  // 3 - 6, held at 0
  EXPECT_EQ(count(game::oGameOver), 1);
  EXPECT_EQ(first(game::oGameOver)->pos(), (eng::Vec2{640, 296}));
  EXPECT_EQ(count(game::oTurret1), 0);
  EXPECT_EQ(hull.tint, eng::kDarkGrey);
  EXPECT_EQ(hull.speed(), 0);
  EXPECT_EQ(audio.count("play", "sndBunkerExplosion"), booms + 1);
  EXPECT_EQ(count(game::oFragments), 10);
  const int marks = count(game::oStructureHit);
  EXPECT_GE(marks, 1);
  EXPECT_LE(marks, 6);
  world.for_each(game::oStructureHit, [&](Entity& m) {
    EXPECT_LE(std::abs(m.x() - wreck_at.x), 24);
    EXPECT_LE(std::abs(m.y() - wreck_at.y), 24);
  });
  // One fireball where the rocket struck, one on the tank.
  int fireballs = 0, at_rocket = 0, at_wreck = 0;
  for (const auto& b : effects.bursts) {
    if (b.kind != EffectKind::Explosion || b.size != EffectSize::Medium || b.color != eng::kOrange)
      continue;
    ++fireballs;
    at_rocket += b.pos == rocket_at;
    at_wreck += b.pos == wreck_at;
  }
  EXPECT_EQ(fireballs, 2);
  EXPECT_EQ(at_rocket, 1);
  EXPECT_EQ(at_wreck, 1);
  // The wreck smokes black from then on, and no key moves it.
  frames(60);
  EXPECT_GE(bursts(EffectKind::RisingSmoke, EffectSize::Medium, eng::kBlack), 2);
  hold(eng::key::W, 20);
  hold(eng::key::A, 20);
  EXPECT_EQ(hull.speed(), 0);
  EXPECT_EQ(hull.angle(), 0);
}

TEST_F(HullDamage, FireStillInFlightDestroysTheWreckAgain) {
  // Two bullets in one frame: the first takes the last armor, the second lands on the wreck.
  const Entity& hull = quiet_battle(1);
  shot_on(hull, game::oRifleBullet1);
  shot_on(hull, game::oRifleBullet1);
  frames(1);
  EXPECT_EQ(campaign().stat[game::Stat::Armor], 0);
  EXPECT_EQ(count(game::oGameOver), 2);  // both hits ran the loss
  const std::size_t before = effects.bursts.size();
  shot_on(hull, game::oBunkerMG);
  frames(1);
  EXPECT_EQ(campaign().stat[game::Stat::Armor], 0);
  EXPECT_EQ(count(game::oGameOver), 3);
  EXPECT_EQ(bursts(EffectKind::Smoke, EffectSize::Medium, eng::kGrey, before),
            0);  // no armor, no puff
  // The first banner's restart, 240 frames after it came, ends the battle.
  frames(238);
  EXPECT_EQ(world.scene().name, "rLvl1");
  frames(1);
  EXPECT_EQ(world.scene().name, "rTitle");
}

TEST_F(HullDamage, AGrenadeBlastHurtsOnceHoweverLongItLies) {
  struct Case {
    bool hatch;
    double armor, after;
    int banners;
  };
  const Case cases[] = {{false, 24, 20, 0}, {true, 24, 16, 0}, {false, 3, 0, 1}, {false, 0, 0, 1}};
  for (const Case& c : cases) {
    const Entity& hull = quiet_battle(c.armor);
    if (c.hatch) open_hatch();
    Entity& blast = world.create(game::oGrenadeExplode, hull.x(), hull.y(), -1.0);
    blast.set_speed(0);
    EXPECT_EQ(blast.num("explode"_f), 0);
    for (int i = 0; i < 5 && world.get(blast.handle()); ++i) {
      frames(1);
      EXPECT_DOUBLE_EQ(campaign().stat[game::Stat::Armor], c.after) << c.armor << " frame " << i;
    }
    EXPECT_EQ(count(game::oGameOver), c.banners) << c.armor;
  }
  // A blast already spent on something else does nothing.
  const Entity& hull = quiet_battle(24);
  Entity& spent = world.create(game::oGrenadeExplode, hull.x(), hull.y(), -1.0);
  spent.num("explode"_f) = 1;
  frames(3);
  EXPECT_EQ(campaign().stat[game::Stat::Armor], 24);
}

TEST_F(HullDamage, SoldiersFireWearsTheArmorDownUntilTheyStop) {
  Entity& hull = quiet_battle(12);
  // Riflemen in the open, out of grenade reach: they shoot until the tank is lost, then never
  // again.
  for (int i = 0; i < 6; ++i) {
    Entity& s = world.create(game::oSoldier1, hull.x() - 300, hull.y() - 100 + 40.0 * i, 0.0);
    s.text("soldiertype"_f) = "Rifle";
  }
  for (int i = 0; i < 3000 && campaign().stat[game::Stat::Armor] > 0; ++i) frames(1);
  EXPECT_EQ(campaign().stat[game::Stat::Armor], 0);
  const int banners = count(game::oGameOver);
  EXPECT_GE(banners, 1);
  frames(60);  // bullets already on their way land, then nothing more comes
  const int after_flight = count(game::oGameOver);
  frames(150);  // (the first banner restarts the game 240 frames after the loss)
  EXPECT_EQ(count(game::oRifleBullet1), 0);
  EXPECT_EQ(count(game::oGameOver), after_flight);
}

}  // namespace

// The player feels the fight: a shell's hit harder and longer than a bullet's, the cannon's
// shot briefly, the tank's loss hardest; and nothing once the options turn vibration off.
TEST_F(HullDamage, HitsTheCannonAndTheLossAreFeltUnlessVibrationIsOff) {
  auto felt = [&](auto&& act) {
    window.vibrations.clear();
    act();
    EXPECT_EQ(window.vibrations.size(), 1u);
    return window.vibrations.empty() ? eng::RecordingWindow::Vibration{0, 0}
                                     : window.vibrations.back();
  };
  Entity& hull = quiet_battle(50);
  const auto bullet = felt([&] {
    shot_on(hull, game::oRifleBullet1);
    frames(1);
  });
  const auto shell = felt([&] {
    shot_on(hull, game::oAiTurretBullet1, 8);
    frames(1);
  });
  EXPECT_GT(shell.strength, bullet.strength);
  EXPECT_GT(shell.milliseconds, bullet.milliseconds);
  const auto cannon = felt([&] {
    world.input().key_down(eng::key::Space);
    frames(1);
    world.input().key_up(eng::key::Space);
  });
  EXPECT_LT(cannon.milliseconds, bullet.milliseconds) << "very short";
  campaign().stat[game::Stat::Armor] = 1;
  window.vibrations.clear();
  shot_on(hull, game::oAiTurretBullet1, 8);
  frames(1);
  ASSERT_EQ(count(game::oGameOver), 1);
  ASSERT_FALSE(window.vibrations.empty());
  EXPECT_DOUBLE_EQ(window.vibrations.back().strength, 1);
  EXPECT_GT(window.vibrations.back().milliseconds, shell.milliseconds);

  Entity& again = quiet_battle(50);
  state.options.vibration = false;
  window.vibrations.clear();
  shot_on(again, game::oAiTurretBullet1, 8);
  frames(1);
  EXPECT_TRUE(window.vibrations.empty());
}
