// Structures and weapon structures under the player's fire: what each projectile takes off and
// pays, the wear frames, destruction with its debris and drops, the wreck's two seconds, and
// the hit-point label.
#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "../quiet_battle.hpp"

using eng::Entity;
using eng::Vec2;
using namespace eng::literals;

namespace {

constexpr const char* kWornSprites[] = {"sBunker2", "sHeavyBunker",  "sTower",
                                        "sMgMount", "sSandbagMount", "sStructureHole"};

class Structures : public test::QuietBattle {
 protected:
  // The base set-up runs first, and the test kinds are then defined in the world before any test
  // starts its battle.
  void SetUp() override {
    QuietBattle::SetUp();
    // Weapon structures that only wear their damage sprites, with hit points to spare.
    for (const char* sprite : kWornSprites) {
      // The kind's name is a prefix plus the sprite's name. The wear test builds the same string
      // to create one, so the two must stay alike.
      world.define(eng::Kind(std::string("oTestWorn_") + sprite)
                       .parent(game::oWeaponStatics)
                       .sprite(sprite)
                       .on_create([](eng::World&, Entity& e) {
                         e.num("hp"_f) = 100;
                         // With the animation stopped, the frame can change only through damage.
                         e.set_frame_speed(0);
                       }));
    }
  }
  Entity& battle(double firepower) {
    Entity& hull = quiet_battle();
    campaign().stat[game::Stat::Firepower] = firepower;
    return hull;
  }
  Entity& place(const char* kind, Vec2 at, double hp) {
    Entity& e = world.create(kind, at.x, at.y, 0.0);
    // Overrides whatever hit points the kind gave itself on creation, so that a test can choose
    // its own arithmetic.
    e.num("hp"_f) = hp;
    return e;
  }
  // A projectile on its way into whatever stands at `at`, reaching it in its first frame.
  Entity& fire_into(game::GameKind kind, Vec2 at) {
    Entity& s = world.create(kind, at.x - 20, at.y, -2.0);
    // One step of 8 from 20 away leaves the projectile 12 short of the centre, near enough to
    // overlap the target in that frame.
    s.set_speed(8);
    return s;
  }
  bool alive(eng::Handle h) { return world.get(h) != nullptr; }
  int smoke(std::size_t from) {
    return bursts(eng::EffectKind::Smoke, eng::EffectSize::Medium, eng::kDarkGrey, from);
  }
  // Hits and destruction share this one sound, so tests compare the count before and after instead
  // of expecting a fixed total.
  int hit_sounds() { return audio.count("play", "sndBunkerExplosion"); }
};

TEST_F(Structures, EachHitTakesTheFirepowerPaysAndMarks) {
  struct Case {
    const char* member;
    game::GameKind shot;
    double firepower;
    bool sound;  // the hit sound
    bool mark;   // a hit mark near the centre
  };
  // A house is silent except under the heavy round, and always gets a mark. A gun always sounds
  // and never gets a mark. The rows with firepower 0 show that a hit which takes nothing off still
  // pays its 25 points.
  const Case cases[] = {
      {"oTestHouse", game::oTurretBullet1, 3, false, true},
      {"oTestHouse", game::oTurretBullet2, 3, false, true},
      {"oTestHouse", game::oTurretBullet3, 3, false, true},
      {"oTestHouse", game::oTank1TwinMg, 2.5, false, true},
      {"oTestHouse", game::oTurretHowitzer, 3, false, true},
      {"oTestHouse", game::oTankHeavyMg, 3, true, true},
      {"oTestHouse", game::oTurretBullet1, 0, false, true},
      {"oTestGun", game::oTurretBullet1, 3, true, false},
      {"oTestGun", game::oTurretHowitzer, 2.5, true, false},
      {"oTestGun", game::oTankHeavyMg, 3, true, false},
      {"oTestGun", game::oTank1TwinMg, 0, true, false},
  };
  for (const Case& c : cases) {
    // A battle is started for each case. The marks are counted below without a baseline, so none
    // may be left over from the case before.
    battle(c.firepower);
    const Vec2 at{1300, 500};
    Entity& member = place(c.member, at, 10);
    const double score = campaign().score;
    const int sounds = hit_sounds();
    const std::size_t from = effects.bursts.size();
    const eng::Handle shot = fire_into(c.shot, at).handle();
    frames(1);
    const std::string what = std::string(game::kGameKindNames[c.shot]) + " on " + c.member;
    EXPECT_FALSE(alive(shot)) << what;
    EXPECT_EQ(member.num("hp"_f), 10 - c.firepower) << what;
    EXPECT_EQ(campaign().score, score + 25) << what;
    EXPECT_EQ(smoke(from), 1) << what;
    EXPECT_EQ(hit_sounds(), sounds + (c.sound ? 1 : 0)) << what;
    ASSERT_EQ(count(game::oStructureHit), c.mark ? 1 : 0) << what;
    if (c.mark) {
      const Entity& mark = *first(game::oStructureHit);
      EXPECT_LE(std::abs(mark.x() - at.x), 32) << what;
      EXPECT_LE(std::abs(mark.y() - at.y), 32) << what;
    }
  }
}

TEST_F(Structures, AStructureBecomesAWreckForTwoSecondsThenGoes) {
  battle(4);
  const Vec2 at{1300, 500};
  Entity& house = place("oTestHouse", at, 10);
  // Two hits at firepower 4 bring the house from 10 to 2, which leaves the third as the kill.
  for (int i = 0; i < 2; ++i) {
    fire_into(game::oTurretBullet1, at);
    frames(1);
  }
  const int sounds = hit_sounds();
  const std::size_t from = effects.bursts.size();
  fire_into(game::oTurretBullet1, at);
  frames(1);
  EXPECT_EQ(house.num("hp"_f), 0);  // 2 - 4, held at 0
  // Each of the three hits pays 25, the fatal one included, and the kill adds 50: 125 in all.
  EXPECT_EQ(campaign().score, 3 * 25 + 50);
  EXPECT_EQ(house.tint, eng::kDarkGrey);
  EXPECT_EQ(hit_sounds(), sounds + 1);
  EXPECT_EQ(bursts(eng::EffectKind::Explosion, eng::EffectSize::Medium, eng::kOrange, from), 1);
  // Three marks from the hits and eight more scattered by the destruction, all within 96 of the
  // centre on either axis.
  EXPECT_EQ(count(game::oStructureHit), 3 + 8);
  world.for_each(game::oStructureHit, [&](Entity& m) {
    EXPECT_LE(std::abs(m.x() - at.x), 96);
    EXPECT_LE(std::abs(m.y() - at.y), 96);
  });
  EXPECT_EQ(count(game::oFragments), 10);
  EXPECT_EQ(count(game::oEnemies), 1);  // a structure is no enemy: only the test's far-off one
  // The wreck stops shells, rounds and an unspent burst, and takes and pays nothing more.
  const double score = campaign().score;
  for (game::GameKind k :
       {game::oTurretBullet2, game::oTank1mg, game::oTankHeavyMg, game::oTank1TwinMg}) {
    // Each of the four shots takes one frame and the burst below takes a fifth. These five belong
    // to the wreck's 60, so adding or dropping a shot means changing the frame count further down.
    const eng::Handle s = fire_into(k, at).handle();
    frames(1);
    EXPECT_FALSE(alive(s)) << k;
  }
  const eng::Handle burst = world.create(game::oPlayerGrenadeExplode, at.x, at.y, -1.0).handle();
  frames(1);
  EXPECT_FALSE(alive(burst));
  EXPECT_EQ(house.num("hp"_f), 0);
  EXPECT_EQ(campaign().score, score);
  // The label stays over the wreck and reads zero.
  EXPECT_EQ(hp_labels(), (std::vector<std::pair<std::string, Vec2>>{{"HP 0", {at.x, at.y - 40}}}));
  frames(60 - 6);  // 59 frames since the kill
  EXPECT_TRUE(alive(house.handle()));
  const eng::Handle wreck = house.handle();
  // The 60th frame after the kill, in which the wreck is removed.
  frames(1);
  EXPECT_FALSE(alive(wreck));
}

TEST_F(Structures, AWeaponStructureGoesAtOnceAndLeavesTheTally) {
  battle(4);
  const Vec2 at{1300, 500};
  const eng::Handle gun = place("oTestGun", at, 10).handle();
  // Set by hand, so that the drop to 4 can come only from the gun's destruction.
  campaign().enemies = 5;
  for (int i = 0; i < 2; ++i) {
    fire_into(game::oTurretBullet1, at);
    frames(1);
  }
  EXPECT_EQ(count(game::oStructureHit), 0);  // mere hits leave no marks
  const int sounds = hit_sounds();
  fire_into(game::oTurretBullet1, at);
  frames(1);
  EXPECT_FALSE(alive(gun));
  // The three hits pay 25 each and the gun 100, twice the bonus for a plain structure.
  EXPECT_EQ(campaign().score, 3 * 25 + 100);
  EXPECT_EQ(campaign().enemies, 4);
  EXPECT_EQ(hit_sounds(), sounds + 2);  // the hit and the blast
  EXPECT_EQ(count(game::oStructureHit), 6);
  world.for_each(game::oStructureHit, [&](Entity& m) {
    EXPECT_LE(std::abs(m.x() - at.x), 64);
    EXPECT_LE(std::abs(m.y() - at.y), 64);
  });
  EXPECT_EQ(count(game::oFragments), 10);
}

TEST_F(Structures, WeaponStructuresWearTheirSpritesFrameByFrame) {
  battle(1);
  // The second value is the last wear frame of the sprite. The one with 0 has no wear to show and
  // stays on its first frame.
  const std::pair<const char*, int> limits[] = {{"sBunker2", 5},      {"sHeavyBunker", 5},
                                                {"sTower", 3},        {"sMgMount", 1},
                                                {"sSandbagMount", 2}, {"sStructureHole", 0}};
  for (const auto& [sprite, last] : limits) {
    const Vec2 at{1300, 500};
    Entity& e = world.create(std::string("oTestWorn_") + sprite, at.x, at.y, 0.0);
    for (int hit = 1; hit <= 8; ++hit) {
      fire_into(game::oTurretBullet1, at);
      frames(1);
      // Each hit moves the sprite one frame on until the last, where it stays: sTower goes 1, 2,
      // 3, 3 and so on. Eight hits at firepower 1 leave 92 of the 100 hit points, so nothing is
      // destroyed along the way.
      EXPECT_EQ(e.frame, std::min(hit, last)) << sprite << " after hit " << hit;
    }
    // The next sprite is tried at the same spot, so this one must be out of the line of fire.
    world.remove(e);
  }
}

TEST_F(Structures, AMissileBlastWearsOnEveryFrameItOverlaps) {
  battle(3);
  Entity& house = place("oTestHouse", {1300, 500}, 12);
  const eng::Handle gun = place("oTestGun", {1300, 800}, 10).handle();
  const eng::Handle on_house = world.create(game::oMissileExplosion, 1300, 500, -1.0).handle();
  world.create(game::oMissileExplosion, 1300, 800, -1.0);
  const int sounds = hit_sounds();
  // The house loses 1 a frame whatever the firepower, while the gun loses the full 3. Two frames
  // beyond the house's twelfth show that the wreck stays at 0 and is not paid for again.
  for (int frame = 1; frame <= 14; ++frame) {
    frames(1);
    EXPECT_EQ(house.num("hp"_f), std::max(0, 12 - frame)) << frame;
    EXPECT_EQ(alive(gun), frame < 4) << frame;  // 10, 7, 4, 1, gone
  }
  EXPECT_TRUE(alive(on_house));  // a blast is never stopped
  EXPECT_EQ(house.tint, eng::kDarkGrey);
  // Only the two kills pay. The wearing frames bring no hit points' worth of score, unlike a
  // shell's 25 for each hit.
  EXPECT_EQ(campaign().score, 50 + 100);
  EXPECT_EQ(hit_sounds(), sounds + 4 + 1 + 1);  // every frame on the gun, its blast, the house's
}

TEST_F(Structures, AGrenadeBurstHarmsOnlyTheFirstMemberItTouches) {
  battle(5);
  Entity& first_house = place("oTestHouse", {1300, 500}, 10);
  Entity& second_house = place("oTestHouse", {1363, 500}, 10);  // overlapping the first by a pixel
  const double score = campaign().score;
  const int sounds = hit_sounds();
  // Halfway between the two centres, on the strip that both houses share, so the burst touches
  // both and must still harm just one.
  const eng::Handle burst = world.create(game::oPlayerGrenadeExplode, 1331.5, 500, -1.0).handle();
  frames(1);
  // One hit point, although the firepower is 5.
  EXPECT_EQ(first_house.num("hp"_f), 9);
  EXPECT_EQ(second_house.num("hp"_f), 10);
  EXPECT_FALSE(alive(burst));
  EXPECT_EQ(count(game::oStructureHit), 1);

  Entity& gun = place("oTestGun", {1300, 800}, 10);
  world.create(game::oPlayerGrenadeExplode, 1300, 800, -1.0);
  frames(1);
  EXPECT_EQ(gun.num("hp"_f), 9);
  EXPECT_EQ(campaign().score, score);  // bursts pay nothing for a hit
  EXPECT_EQ(hit_sounds(), sounds);     // and make no hit sound

  // Laid over the damaged house: a burst marked as spent takes nothing more off and is not used
  // up.
  Entity& spent = world.create(game::oPlayerGrenadeExplode, 1300, 500, -1.0);
  spent.num("explode"_f) = 1;
  frames(1);
  EXPECT_EQ(first_house.num("hp"_f), 9);
  EXPECT_TRUE(alive(spent.handle()));
}

TEST_F(Structures, MachineGunRoundsOnlyRaiseDust) {
  battle(5);
  const Vec2 house_at{1300, 500}, gun_at{1300, 800};
  Entity& house = place("oTestHouse", house_at, 10);
  Entity& gun = place("oTestGun", gun_at, 10);
  for (auto [member, at] : {std::pair{&house, house_at}, std::pair{&gun, gun_at}}) {
    const std::size_t from = effects.bursts.size();
    const eng::Handle round = fire_into(game::oTank1mg, at).handle();
    frames(1);
    EXPECT_FALSE(alive(round));
    EXPECT_EQ(member->num("hp"_f), 10);
    ASSERT_EQ(smoke(from), 1);
    // The dust must rise at the member's centre, not where the round was when it struck.
    bool at_centre = false;
    for (std::size_t i = from; i < effects.bursts.size(); ++i)
      at_centre |= effects.bursts[i].pos == at;
    EXPECT_TRUE(at_centre);
  }
  EXPECT_EQ(campaign().score, 0);
}

TEST_F(Structures, KillsDropCratesOftenAndTheRareDropSeldom) {
  battle(100);
  constexpr int kBatches = 10, kRow = 24;
  for (int b = 0; b < kBatches; ++b) {
    for (int i = 0; i < kRow; ++i) {
      // Houses stand 90 apart, farther than their width of 64, so each shell has its own target.
      // At firepower 100 that single shell is fatal.
      const Vec2 at{1500 + 90.0 * i, 200 + 90.0 * b};
      place("oTestHouse", at, 10);
      fire_into(game::oTurretBullet1, at);
    }
    frames(2);
  }
  const int kills = kBatches * kRow;  // 240: 60 crates, 20 rare drops (15 coin piles, 5 stars)
  int crates = 0;
  world.for_each(game::oPickUps, [&](Entity& c) {
    ++crates;
    EXPECT_EQ(c.depth, -2);
  });
  std::set<std::pair<double, int>> piles;  // a pile's coins stand in a column under its house
  world.for_each(game::oWarFunds, [&](Entity& c) {
    piles.insert({c.x(), static_cast<int>((c.y() - 200) / 90)});
  });
  const int stars = count(game::oStar);
  // The bounds come to 36 and 84 crates around the 60 expected, and below to 9 and 33 rare drops
  // around 20, wide enough for chance.
  EXPECT_GT(crates, kills * 15 / 100);
  EXPECT_LT(crates, kills * 35 / 100);
  const int rare = static_cast<int>(piles.size()) + stars;
  EXPECT_GT(rare, kills * 4 / 100);
  EXPECT_LT(rare, kills * 14 / 100);
  EXPECT_GT(static_cast<int>(piles.size()), stars);
  world.for_each(game::oStar, [](Entity& s) { EXPECT_EQ(s.depth, 0); });
}

TEST_F(Structures, EveryMemberShowsItsHitPointsAboveIt) {
  battle(2.5);
  place("oTestHouse", {1300, 500}, 12);
  // A real bunker with its own hit points, unlike the test kinds. The label of 21.50 after a hit
  // of 2.5 means that it starts with 24.
  Entity& bunker = world.create(game::oBunker, 800, 500, 0.0);
  fire_into(game::oTurretBullet1, bunker.pos());
  frames(1);
  auto drawn = hp_labels();
  // Sorted by text so that the comparison does not depend on which member draws its label first.
  std::sort(drawn.begin(), drawn.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  // A whole number is shown without decimals and a fraction with two, and both labels sit 40 above
  // their member.
  const std::vector<std::pair<std::string, Vec2>> expected{{"HP 12", {1300, 500 - 40}},
                                                           {"HP 21.50", {800, 500 - 40}}};
  EXPECT_EQ(drawn, expected);
}

}  // namespace
