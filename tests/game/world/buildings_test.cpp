// The enemy's camps: placement markers, houses and tents with their guards, a tent under every
// kind of fire, and block houses chipped away block by block.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../quiet_battle.hpp"

using eng::Entity;
using eng::Vec2;
using namespace eng::literals;

namespace {

constexpr Vec2 kSite{2600, 300};  // well away from the hull at (1000, 700)

// Tests that build something note next_serial() or the size of effects.bursts first, act, and then
// look only at what came after. That keeps the leftovers of earlier rounds in the same battle out
// of the counts.
class Buildings : public test::QuietBattle {
 protected:
  void battle(double firepower = 4) {
    quiet_battle();
    campaign().stat[game::Stat::Firepower] = firepower;
  }
  // Its guard is sent away, so that nothing but the test shoots at it.
  Entity& place(game::GameKind kind, Vec2 at) {
    Entity& e = world.create(kind, at.x, at.y, 2.0);
    dismiss_guards();
    return e;
  }
  void dismiss_guards() {
    // Clears every oSoldier1 in the world, not just the guard of the building placed last, so a
    // test that wants to look at guards must create its building without place().
    world.for_each(game::oSoldier1, [&](Entity& s) { world.remove(s); });
  }
  // Everything made since `serial`.
  std::vector<Entity*> made_since(std::uint64_t serial) {
    // The list holds the building itself along with anything it brought, so callers filter by
    // kind.
    std::vector<Entity*> out;
    world.for_each_entity([&](Entity& e) {
      if (e.serial() >= serial) out.push_back(&e);
    });
    return out;
  }
  void clear_since(std::uint64_t serial) {
    // The entities are gathered into a list first, so this loop does not walk the world while
    // removing from it.
    for (Entity* e : made_since(serial)) world.remove(*e);
  }
  // Past every live entity's serial: what is made from now on has at least this one.
  std::uint64_t next_serial() {
    std::uint64_t last = 0;
    world.for_each_entity([&](Entity& e) { last = std::max(last, e.serial()); });
    return last + 1;
  }
  // A handle can still be asked about after its entity has gone, when it resolves to null. Tests
  // therefore keep handles to whatever they expect to die.
  bool alive(eng::Handle h) { return world.get(h) != nullptr; }
  // Counts the bursts from index `from` on that match in kind, size and colour. With `at` given
  // the position must match exactly, and with null any place will do.
  int bursts_since(std::size_t from, eng::EffectKind kind, eng::EffectSize size, eng::Color colour,
                   const Vec2* at = nullptr) const {
    int n = 0;
    for (std::size_t i = from; i < effects.bursts.size(); ++i) {
      const auto& b = effects.bursts[i];
      n += b.kind == kind && b.size == size && b.color == colour && (!at || b.pos == *at);
    }
    return n;
  }
  // Counts coins one by one, not piles, so it serves to show that nothing dropped rather than how
  // often something did.
  int rare_drops() { return count(game::oStar) + count(game::oWarFunds); }
};

// ---- Placement markers ----

TEST_F(Buildings, AMarkerBecomesACampSiteOrAGunSiteOrNothing) {
  battle();
  const std::set<game::GameKind> camp{game::oBuilding1, game::oBuilding2, game::oTent,
                                      game::oFoundation, game::oTower};
  // oTower belongs to both sets. That is why the loop below accepts a kind found in either one,
  // and why towers should turn up more often than bunkers.
  const std::set<game::GameKind> guns{game::oBunker,      game::oHeavyBunker, game::oMgMount,
                                      game::oAntiTankGun, game::oTower,       game::oTank_ai};
  std::map<game::GameKind, int> seen;
  int nothing = 0;
  constexpr int kMarkers = 400;
  for (int i = 0; i < kMarkers; ++i) {
    const std::uint64_t from = next_serial();
    // The marker turns into its building within create(), in the same entity. The reference
    // returned is therefore already of the new kind, or no longer alive if the marker came to
    // nothing.
    Entity& e = world.create(game::oPlacement, kSite.x, kSite.y);
    EXPECT_EQ(count(game::oPlacement), 0);
    if (!e.alive()) {
      ++nothing;
      // A marker that comes to nothing must leave nothing behind either, such as a guard without a
      // building.
      EXPECT_EQ(made_since(from).size(), 0u);
      continue;
    }
    const auto kind = static_cast<game::GameKind>(e.kind());
    ASSERT_TRUE(camp.contains(kind) || guns.contains(kind)) << kind;
    EXPECT_EQ(e.pos(), kSite);
    // Kinds that set no depth of their own keep the marker's.
    EXPECT_EQ(e.depth, 2) << kind;
    ++seen[kind];
    // Empties the site, guards included, so that the next marker starts on clear ground.
    clear_since(from);
  }
  // About half of the 400 markers are expected to vanish. The bounds of 160 and 240 leave room for
  // chance.
  EXPECT_GT(nothing, kMarkers * 4 / 10);
  EXPECT_LT(nothing, kMarkers * 6 / 10);
  for (const auto& set : {camp, guns})
    for (game::GameKind kind : set) EXPECT_GT(seen[kind], 0) << kind;
  // The tower is on both lists: one marker in 24 plus one in 20.
  EXPECT_GT(seen[game::oTower], seen[game::oBunker]);
}

// ---- Houses and tents ----

TEST_F(Buildings, HousesAndTentsStandWithOneGuardAtACorner) {
  battle();
  struct Case {
    game::GameKind kind;
    double hp;
    int last_frame;
    // The one frame that is never turned. Only oBuilding2 has such a frame, its last, which must
    // stand at angle 0.
    int upright_frame;  // -1: every look may turn
  };
  const Case cases[] = {
      {game::oBuilding1, 12, 2, -1}, {game::oBuilding2, 12, 4, 4}, {game::oTent, 4, 0, -1}};
  for (const Case& c : cases) {
    // Frames, angles and guard posts are chosen by chance, so they are gathered over 120 buildings
    // and compared as sets at the end.
    std::set<int> frames_seen;
    std::set<double> angles;
    std::set<std::pair<double, double>> posts;
    for (int i = 0; i < 120; ++i) {
      const std::uint64_t from = next_serial();
      Entity& e = world.create(c.kind, kSite.x, kSite.y, 2.0);
      EXPECT_TRUE(world.is_a(e.kind(), game::oStatics)) << c.kind;
      EXPECT_EQ(e.num("hp"_f), c.hp) << c.kind;
      EXPECT_EQ(e.frame_speed(), 0) << c.kind;
      const int frame = static_cast<int>(e.frame);
      ASSERT_LE(frame, c.last_frame) << c.kind;
      frames_seen.insert(frame);
      // The upright frame is kept out of the set of angles, so the set shows what the other frames
      // do by themselves.
      if (frame == c.upright_frame)
        EXPECT_EQ(e.angle(), 0) << c.kind;
      else
        angles.insert(e.angle());
      int guards = 0;
      for (Entity* made : made_since(from)) {
        if (made->kind() != game::oSoldier1) continue;
        ++guards;
        posts.insert({made->x() - kSite.x, made->y() - kSite.y});
        EXPECT_EQ(made->depth, 0);
      }
      EXPECT_EQ(guards, 1) << c.kind;
      clear_since(from);
    }
    // No frame was above last_frame, so a set of last_frame + 1 members means that each frame from
    // 0 up has appeared.
    EXPECT_EQ(static_cast<int>(frames_seen.size()), c.last_frame + 1) << c.kind;
    EXPECT_EQ(angles, (std::set<double>{0, 90})) << c.kind;
    // The guard stands 96 to the side and 96 up or down from the centre, and each of the four
    // corners must have come up at least once.
    EXPECT_EQ(posts,
              (std::set<std::pair<double, double>>{{-96, -96}, {96, 96}, {-96, 96}, {96, -96}}))
        << c.kind;
  }
}

TEST_F(Buildings, HousesTentsAndSlabsDrawTheirShadowFirstAndBlocksNone) {
  battle();
  struct Case {
    game::GameKind kind;
    const char* sprite;
    Vec2 at;
    double offset;
  };
  const Case cases[] = {{game::oBuilding1, "sBuilding1", {1300, 500}, 10},
                        {game::oBuilding2, "sBuilding2", {700, 500}, 10},
                        {game::oTent, "sTent", {1000, 450}, 4},
                        {game::oFoundation, "sFoundation", {1300, 900}, 14}};
  for (const Case& c : cases) place(c.kind, c.at);
  frames(1);
  for (const Case& c : cases) {
    // Kept in drawing order, so the first entry is the one painted beneath and has to be the
    // shadow.
    std::vector<eng::SpriteDraw> drawn;
    for (const auto& op : draw.ops)
      if (op.type == eng::DrawOp::Type::Sprite && op.sprite.sprite == world.sprite(c.sprite))
        drawn.push_back(op.sprite);
    ASSERT_EQ(drawn.size(), 2u) << c.kind;
    EXPECT_EQ(drawn[0].tint, eng::kBlack) << c.kind;
    EXPECT_EQ(drawn[0].alpha, 0.25) << c.kind;
    // The shadow falls to the right and upwards, y growing downwards. The tent at (1000, 450)
    // casts its own at (1004, 446).
    EXPECT_EQ(drawn[0].pos, (Vec2{c.at.x + c.offset, c.at.y - c.offset})) << c.kind;
    EXPECT_EQ(drawn[1].pos, c.at) << c.kind;
    EXPECT_EQ(drawn[1].alpha, 1) << c.kind;
  }
  int block_draws = 0;
  for (const auto& op : draw.ops)
    block_draws +=
        op.type == eng::DrawOp::Type::Sprite && op.sprite.sprite == world.sprite("sBuildBlock");
  // The foundation's 20 blocks are drawn once each. Blocks with shadows would give 40.
  EXPECT_EQ(block_draws, 20);
}

// ---- Tents under fire ----

TEST_F(Buildings, AnyShellOrRoundBlowsATentApartIntoOneCrate) {
  battle();
  struct Case {
    game::GameKind shot;
    double firepower;
    bool kill;  // pays 100 and leaves the kill's debris
    int marks;  // hit marks in all
  };
  const Case cases[] = {
      {game::oTank1mg, 9, false, 1},        // a round takes one hit point, whatever the firepower
      {game::oTurretBullet1, 5, true, 7},   // one mark for the hit, six for the kill
      {game::oTurretBullet2, 3, false, 1},  // too weak to kill: still a crate, no points
      {game::oTurretBullet3, 4, true, 7},   // exactly the tent's hit points
      {game::oTurretHowitzer, 4, true, 7},  // the howitzer shell as the cannon's
      {game::oTankHeavyMg, 6, true, 7},     // the heavy round as a shell
      {game::oTank1TwinMg, 5, true, 6},     // no mark for the hit itself
      {game::oTank1TwinMg, 2, false, 0},    // nor for a weak one
  };
  double x = 1300;
  for (const Case& c : cases) {
    // The campaign is set again for each case, so every score starts at 500. The hiscore of 550
    // lies below the 600 that a kill reaches, which shows that the kill does not raise it.
    campaign().stat[game::Stat::Firepower] = c.firepower;
    campaign().score = 500;
    campaign().hiscore = 550;
    const Vec2 at{x, 450};
    x += 100;
    const eng::Handle tent = place(game::oTent, at).handle();
    // Marks, fragments and crates of the earlier tents may still be lying about, so each case is
    // measured against these counts.
    const int marks = count(game::oStructureHit), fragments = count(game::oFragments),
              crates = count(game::oPickUps);
    const int sounds = audio.count("play", "sndBunkerExplosion");
    const std::size_t from = effects.bursts.size();
    // Off the tent's centre on purpose: the smoke must rise where the shot is and the explosion
    // where the tent is, and the two points must not coincide.
    const Vec2 shot_at{at.x - 10, at.y + 4};
    const eng::Handle shot = world.create(c.shot, shot_at.x, shot_at.y, -2.0).handle();
    frames(1);
    EXPECT_FALSE(alive(tent)) << c.shot;
    EXPECT_FALSE(alive(shot)) << c.shot;
    ASSERT_EQ(count(game::oPickUps), crates + 1) << c.shot;
    // Only the crate at this tent's own position is checked, since those of earlier cases lie 100
    // or more to the left.
    world.for_each(game::oPickUps, [&](Entity& p) {
      if (p.pos() == at) {
        EXPECT_EQ(p.depth, -2) << c.shot;
      }
    });
    EXPECT_EQ(bursts_since(from, eng::EffectKind::Smoke, eng::EffectSize::Medium, eng::kDarkGrey,
                           &shot_at),
              1)
        << c.shot;
    EXPECT_EQ(count(game::oStructureHit) - marks, c.marks) << c.shot;
    EXPECT_EQ(count(game::oFragments) - fragments, c.kill ? 10 : 0) << c.shot;
    EXPECT_EQ(audio.count("play", "sndBunkerExplosion") - sounds, c.kill ? 1 : 0) << c.shot;
    EXPECT_EQ(
        bursts_since(from, eng::EffectKind::Explosion, eng::EffectSize::Medium, eng::kOrange, &at),
        c.kill ? 1 : 0)
        << c.shot;
    EXPECT_EQ(campaign().score, c.kill ? 600 : 500) << c.shot;
    EXPECT_EQ(campaign().hiscore, 550) << c.shot;  // left to catch up at the next award
  }
  EXPECT_EQ(rare_drops(), 0);
}

TEST_F(Buildings, FourGrenadeBurstsWreckATentThatSmouldersAndGoesTwoSecondsLater) {
  battle(9);
  campaign().score = 10;
  campaign().hiscore = 20;
  Entity& tent = place(game::oTent, kSite);
  const eng::Handle h = tent.handle();
  for (int i = 1; i <= 4; ++i) {
    // The firepower is 9, yet each burst takes a single hit point, so the tent goes 3, 2, 1, 0 and
    // turns dark only with the fourth.
    const eng::Handle burst =
        world.create(game::oPlayerGrenadeExplode, kSite.x, kSite.y, 0.0).handle();
    frames(1);
    EXPECT_FALSE(alive(burst)) << i;
    EXPECT_EQ(tent.num("hp"_f), 4 - i);
    EXPECT_EQ(tent.tint, i < 4 ? eng::kWhite : eng::kDarkGrey);
  }
  EXPECT_EQ(campaign().score, 110);
  EXPECT_EQ(campaign().hiscore, 20);
  // A spent burst does nothing to it.
  Entity& spent = world.create(game::oPlayerGrenadeExplode, kSite.x, kSite.y, 0.0);
  // A non-zero explode marks the burst as spent. It then neither harms the wreck nor is used up by
  // it.
  spent.num("explode"_f) = 1;
  const eng::Handle spent_h = spent.handle();
  const std::size_t from = effects.bursts.size();
  frames(1);
  EXPECT_TRUE(alive(spent_h));
  // With the frame before it this makes 59 frames since the kill. The wreck must still stand here
  // and go in the 60th, so a frame added in between shifts the check below.
  frames(58);
  ASSERT_TRUE(alive(h));
  EXPECT_GE(bursts_since(from, eng::EffectKind::RisingSmoke, eng::EffectSize::Medium, eng::kBlack),
            1);
  frames(1);
  EXPECT_FALSE(alive(h));
}

TEST_F(Buildings, AMissileBlastWrecksATentAndTheNextRoundTakesTheWreck) {
  battle(1.5);
  campaign().score = 10;
  campaign().hiscore = 20;
  Entity& tent = place(game::oTent, kSite);
  const eng::Handle h = tent.handle();
  const eng::Handle blast = world.create(game::oMissileExplosion, kSite.x, kSite.y, 0.0).handle();
  // 4 - 1.5 = 2.5, then 1, and the third step would give -0.5 but is held at 0.
  const double hp_after[] = {2.5, 1, 0};  // the firepower on every frame of overlap
  for (double hp : hp_after) {
    frames(1);
    EXPECT_EQ(tent.num("hp"_f), hp);
  }
  EXPECT_TRUE(alive(blast));
  EXPECT_EQ(tent.tint, eng::kDarkGrey);
  EXPECT_EQ(campaign().score, 110);
  EXPECT_EQ(campaign().hiscore, 110);  // the missile's kill is a full award
  // Twice the 60 frames after which a wreck left by grenades disappears.
  frames(120);
  ASSERT_TRUE(alive(h));  // no removal timer for this wreck
  const int marks = count(game::oStructureHit), crates = count(game::oPickUps);
  // The round removes the wreck and leaves a crate, but no mark and no points, because the kill
  // was already paid for.
  world.create(game::oTank1mg, kSite.x, kSite.y, -2.0);
  frames(1);
  EXPECT_FALSE(alive(h));
  EXPECT_EQ(count(game::oPickUps), crates + 1);
  EXPECT_EQ(count(game::oStructureHit), marks);
  EXPECT_EQ(campaign().score, 110);
}

// ---- Block houses ----

TEST_F(Buildings, AFoundationRaisesFourRowsOfBlocksWithAWindowedFront) {
  battle();
  std::map<int, int> roof_frames;
  std::set<int> front_frames;
  // Forty slabs with twelve roof blocks each give the 480 that the shares below are reckoned from.
  for (int n = 0; n < 40; ++n) {
    const std::uint64_t from = next_serial();
    Entity& slab = place(game::oFoundation, kSite);
    EXPECT_DOUBLE_EQ(slab.xscale(), 1.1);
    EXPECT_DOUBLE_EQ(slab.yscale(), 1.1);
    int blocks = 0, walls = 0, fronts = 0;
    for (Entity* b : made_since(from)) {
      if (b->kind() != game::oBuildBlock) continue;
      ++blocks;
      // Blocks are placed in columns and rows 32 apart, centred on the slab. Three rows form the
      // roof, and the row at +48 holds two layers: a dark wall at depth -1 and a windowed front at
      // -2, so 12 + 4 + 4 = 20.
      const Vec2 off{b->x() - kSite.x, b->y() - kSite.y};
      ASSERT_TRUE(off.x == -48 || off.x == -16 || off.x == 16 || off.x == 48) << off.x;
      EXPECT_EQ(b->frame_speed(), 0);
      if (off.y != 48) {
        ASSERT_TRUE(off.y == -48 || off.y == -16 || off.y == 16) << off.y;
        EXPECT_EQ(b->depth, -1);
        EXPECT_EQ(b->tint, eng::kWhite);
        ++roof_frames[static_cast<int>(b->frame)];
      } else if (b->depth == -1) {
        ++walls;
        EXPECT_EQ(b->tint, eng::kDarkGrey);
        EXPECT_EQ(b->frame, 0);
      } else {
        ++fronts;
        EXPECT_EQ(b->depth, -2);
        EXPECT_EQ(b->tint, eng::kWhite);
        front_frames.insert(static_cast<int>(b->frame));
      }
    }
    EXPECT_EQ(blocks, 20);
    EXPECT_EQ(walls, 4);
    EXPECT_EQ(fronts, 4);
    clear_since(from);
  }
  // 480 roof blocks: plain seven times in eight, each fitting one time in 24.
  EXPECT_GT(roof_frames[0], 480 * 80 / 100);
  EXPECT_LT(roof_frames[0], 480 * 95 / 100);
  for (int f = 1; f <= 3; ++f) EXPECT_GT(roof_frames[f], 0) << f;
  // The loop above reads entries 1 to 3 through operator[], which creates missing ones. A size of
  // 4 therefore says only that no other frame turned up, and the loop itself proves that each was
  // seen.
  EXPECT_EQ(roof_frames.size(), 4u);
  EXPECT_EQ(front_frames, (std::set<int>{4, 5, 6}));
}

// Three blocks meet at the point where each shot strikes.
TEST_F(Buildings, BlocksFallToShellsBlastsAndBurstsAndStopEverythingElse) {
  battle();
  struct Case {
    game::GameKind shot;
    bool breaks;
    bool sound;
    eng::EffectSize smoke_size;  // of the stopped shot's puff
    eng::Color smoke_colour;
    bool puff_at_block;  // the puff at the block rather than at the shot
  };
  using eng::EffectSize;
  const Case cases[] = {
      {game::oTurretBullet1, true, true, EffectSize::Medium, eng::kDarkGrey, false},
      {game::oTurretBullet2, true, true, EffectSize::Medium, eng::kDarkGrey, false},
      {game::oTurretBullet3, true, true, EffectSize::Medium, eng::kDarkGrey, false},
      {game::oTank1TwinMg, true, true, EffectSize::Medium, eng::kDarkGrey, false},
      {game::oTurretHowitzer, true, true, EffectSize::Medium, eng::kDarkGrey, false},
      {game::oTankHeavyMg, true, true, EffectSize::Medium, eng::kDarkGrey, false},
      {game::oMissileExplosion, true, true, EffectSize::Medium, eng::kDarkGrey, false},
      {game::oPlayerGrenadeExplode, true, false, EffectSize::Medium, eng::kDarkGrey, false},
      {game::oTank1mg, false, false, EffectSize::Medium, eng::kDarkGrey, true},
      {game::oRifleBullet1, false, false, EffectSize::Small, eng::kGrey, false},
      {game::oBazookaBullet, false, false, EffectSize::Small, eng::kGrey, false},
      {game::oBunkerMG, false, false, EffectSize::Small, eng::kGrey, false},
  };
  double x = 1400;
  for (const Case& c : cases) {
    const Vec2 at{x, 300};
    x += 150;
    std::vector<eng::Handle> blocks;
    // The block centres lie 16 away from the point on both axes, so the three corners meet there
    // and one shot touches all three.
    for (Vec2 off : {Vec2{-16, -16}, Vec2{16, -16}, Vec2{-16, 16}})
      blocks.push_back(world.create(game::oBuildBlock, at.x + off.x, at.y + off.y, -1.0).handle());
    const int fragments = count(game::oFragments);
    const int sounds = audio.count("play", "sndBunkerExplosion");
    const std::size_t from = effects.bursts.size();
    Entity& shot = world.create(c.shot, at.x, at.y, -2.0);
    const eng::Handle shot_h = shot.handle();
    frames(1);
    int standing = 0;
    for (eng::Handle b : blocks) standing += alive(b);
    EXPECT_EQ(standing, c.breaks ? 0 : 3) << c.shot;
    EXPECT_EQ(campaign().score, 0) << c.shot;
    if (c.breaks) {
      // Two fragments for each of the three blocks.
      EXPECT_EQ(count(game::oFragments) - fragments, 6) << c.shot;
      EXPECT_EQ(bursts_since(from, eng::EffectKind::Explosion, EffectSize::Medium, eng::kOrange), 3)
          << c.shot;
      EXPECT_EQ(bursts_since(from, eng::EffectKind::Smoke, EffectSize::Medium, eng::kDarkGrey, &at),
                3)
          << c.shot;
      // Only whether it was heard is checked, not how many times. Grenade bursts break blocks
      // without this sound.
      const int played = audio.count("play", "sndBunkerExplosion") - sounds;
      EXPECT_EQ(played > 0, c.sound) << c.shot;
    } else {
      EXPECT_FALSE(alive(shot_h)) << c.shot;
      // The machine gun round raises its puff at the first block, the upper left one. The lookup
      // is sound only because a shot of this group leaves the blocks standing.
      const Vec2 puff = c.puff_at_block ? world.get(blocks[0])->pos() : at;
      EXPECT_EQ(bursts_since(from, eng::EffectKind::Smoke, c.smoke_size, c.smoke_colour, &puff), 1)
          << c.shot;
      EXPECT_EQ(count(game::oFragments), fragments) << c.shot;
    }
  }
}

TEST_F(Buildings, AShellStopsAsAMarkerThatTakesTheBlocksItLiesOnForTwoFrames) {
  battle();
  const Vec2 slab{1500, 400};
  place(game::oFoundation, slab);
  // On the front row: the window and the wall beneath it.
  Entity& shell = world.create(game::oTurretBullet1, slab.x + 16, slab.y + 48, -2.0);
  // Given a speed so that the check for 0 below shows the shell being halted.
  shell.set_speed(8);
  shell.set_direction(0);
  // The shell becomes the marker in place, so its handle goes on naming the same entity after the
  // kind has changed.
  const eng::Handle marker = shell.handle();
  frames(1);
  ASSERT_TRUE(alive(marker));
  EXPECT_EQ(shell.kind(), game::oBuildBlockHit);
  EXPECT_EQ(shell.speed(), 0);
  // The front row has two blocks at this spot, one in front of the other, and the shell takes
  // both: 20 - 2 = 18.
  EXPECT_EQ(count(game::oBuildBlock), 18);
  EXPECT_EQ(world.at_point(game::oBuildBlock, shell.pos()), nullptr);
  // On the seam between two roof blocks: both.
  world.create(game::oTurretBullet2, slab.x, slab.y - 48, -2.0);
  frames(1);
  EXPECT_EQ(count(game::oBuildBlock), 16);
  EXPECT_TRUE(alive(marker));
  frames(1);
  EXPECT_FALSE(alive(marker));
  // The marker left is the second shell's, made one frame after the first, and it lasts one frame
  // longer.
  EXPECT_EQ(count(game::oBuildBlockHit), 1);
  frames(1);
  EXPECT_EQ(count(game::oBuildBlockHit), 0);
  // The slab itself stays and stops nothing.
  const eng::Handle over_slab = world.create(game::oTank1mg, slab.x - 70, slab.y, -2.0).handle();
  frames(1);
  EXPECT_TRUE(alive(over_slab));
  EXPECT_EQ(count(game::oFoundation), 1);
}

TEST_F(Buildings, BrokenBlocksLeaveACrateNowAndThenAndTheRareDropSeldom) {
  battle();
  constexpr int kCols = 24, kRows = 15;  // 360 blocks: 30 crates, 12 rare drops
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kCols; ++c) {
      // Blocks stand 100 apart, so each burst reaches only the block it was created on.
      const Vec2 at{1400 + 100.0 * c, 150 + 100.0 * r};
      world.create(game::oBuildBlock, at.x, at.y, -1.0);
      world.create(game::oPlayerGrenadeExplode, at.x, at.y, 0.0);
    }
  }
  frames(1);
  ASSERT_EQ(count(game::oBuildBlock), 0);
  int crates = 0;
  world.for_each(game::oPickUps, [&](Entity& p) {
    ++crates;
    EXPECT_EQ(p.depth, -1);
  });
  std::set<std::pair<int, int>> piles;  // a pile's coins stand in a column under its block
  world.for_each(game::oWarFunds, [&](Entity& coin) {
    // The division drops the remainder, so coins from y = 150 up to just under 250 count for row
    // 0, and a column of coins gives one pair rather than one for each coin.
    piles.insert({static_cast<int>(coin.x()), static_cast<int>((coin.y() - 150) / 100)});
  });
  const int rare = static_cast<int>(piles.size()) + count(game::oStar);
  const int blocks = kCols * kRows;
  // In whole numbers the bounds are 14 and 50 around the 30 crates expected, and 3 and 25 around
  // the 12 rare drops.
  EXPECT_GT(crates, blocks * 4 / 100);
  EXPECT_LT(crates, blocks * 14 / 100);
  EXPECT_GT(rare, blocks * 1 / 100);
  EXPECT_LT(rare, blocks * 7 / 100);
  EXPECT_EQ(campaign().score, 0);
}

}  // namespace
