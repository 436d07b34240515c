// The enemy tanks on the real battlefield: with the player's tank waiting at its start, they
// find their way to it among the trees and hedgehogs, in view or not, and never stand inside one.
#include <cstdint>
#include <vector>

#include "../game_fixture.hpp"
#include "game/state/catalogue.hpp"

using eng::Entity;
using eng::Handle;
using eng::Rect;
using namespace eng::literals;

namespace {

constexpr int kFrames = 3000;         // 100 seconds
constexpr double kHoldGap = 320;      // where a tank stops and lets its gun work
constexpr double kTurretReach = 460;  // the largest gap at which its turret fires

struct Hunt {
  int tanks = 0;
  int closed_in = 0;          // ended at least halfway to the player's tank, or holding
  bool one_in_reach = false;  // some tank's turret came within its reach of the player's tank
  int overlaps = 0;           // frames that ended with a tank on a tree or a hedgehog
};

class EnemyTankHunt : public test::GameFixture {
 protected:
  // A tank with armor to spare waits at its start on the battlefield of `seed`; the enemy
  // tanks come for it for 100 seconds.
  Hunt hunt(std::uint64_t seed) {
    // Each battle from the title, as after a restart, on its own seed.
    if (started_) {
      world.restart_game();
      frames(1);
    } else {
      world.start();
      started_ = true;
    }
    eng::Rng rng(seed);
    game::apply_hull(campaign(), game::hull_entry(14), rng);
    game::apply_turret(campaign(), game::turret_entry(14), rng);
    campaign().stat[game::Stat::Armor] = 1e9;
    world.rng().reseed(seed);
    world.enter_scene_now("rLvl1");
    frames(1);
    const Entity& player = *first(game::oTank1);
    struct Tank {
      Handle hull, turret;
      double start_gap, gap;
    };
    std::vector<Tank> tanks;
    world.for_each(game::oTank_ai, [&](Entity& t) {
      const double gap = world.gap(t, player);
      tanks.push_back({t.handle(), t.ref("turret"_f), gap, gap});
    });
    // Trees and hedgehogs stand still, in view or not: their boxes once, whether they still
    // stand (not flattened) each frame.
    struct Obstacle {
      Handle handle;
      eng::KindId kind;
      Rect box;
    };
    std::vector<Obstacle> obstacles;
    for (game::GameKind kind : {game::oTree, game::oHedgehog})
      world.for_each(kind, [&](Entity& e) {
        obstacles.push_back({e.handle(), e.kind(), e.box()});
      });
    Hunt out;
    out.tanks = static_cast<int>(tanks.size());
    for (int f = 0; f < kFrames; ++f) {
      frames(1);
      bool overlap = false;
      for (Tank& t : tanks) {
        const Entity* hull = world.get(t.hull);
        if (!hull) continue;
        t.gap = world.gap(*hull, player);
        if (const Entity* turret = world.get(t.turret))
          out.one_in_reach |= world.gap(*turret, player) <= kTurretReach;
        for (const Obstacle& o : obstacles) {
          if (!o.box.overlaps(hull->box())) continue;
          const Entity* standing = world.get(o.handle);
          overlap |= standing && standing->kind() == o.kind;
        }
      }
      out.overlaps += overlap ? 1 : 0;
    }
    for (const Tank& t : tanks)
      out.closed_in += (t.gap <= kHoldGap || t.gap <= t.start_gap / 2) ? 1 : 0;
    return out;
  }

 private:
  bool started_ = false;
};

TEST_F(EnemyTankHunt, MostTanksCloseInAndNoneEverStandsInATreeOrAHedgehog) {
  int tanks = 0, closed_in = 0, battles = 0, in_reach = 0;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    const Hunt h = hunt(seed);
    EXPECT_EQ(h.overlaps, 0) << "seed " << seed;
    tanks += h.tanks;
    closed_in += h.closed_in;
    ++battles;
    in_reach += h.one_in_reach ? 1 : 0;
  }
  EXPECT_GE(tanks, 5 * battles);  // the layout's five and those some sites bring
  EXPECT_GT(closed_in * 3, tanks * 2) << closed_in << " of " << tanks << " closed in";
  EXPECT_GT(in_reach * 4, battles * 3) << in_reach << " of " << battles << " battles";
}

}  // namespace
