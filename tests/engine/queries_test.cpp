// Geometry queries, the steering step, and the broad phase against all pairs.
#include <gtest/gtest.h>

#include "test_world.hpp"

using eng::Entity;
using eng::Kind;
using eng::StepResult;
using eng::Vec2;
using eng::World;
using test::TestWorld;

namespace {
struct QueryFixture : ::testing::Test {
  TestWorld t;
  void SetUp() override {
    t.world.define(Kind("oStatics"));
    t.world.define(Kind("oWall").parent("oStatics").sprite("sBox").solid());
    t.world.define(Kind("oHut").parent("oStatics").sprite("sWide"));
    t.world.define(Kind("oTank").sprite("sBox"));
    t.start();
  }
  eng::KindId k(const char* name) { return t.world.kind(name); }
};
}  // namespace

TEST_F(QueryFixture, CountFirstNthAndGap) {
  Entity& a = t.world.create("oWall", 100, 100);
  Entity& b = t.world.create("oHut", 300, 100);
  Entity& tank = t.world.create("oTank", 100, 200);
  EXPECT_EQ(t.world.count(k("oStatics")), 2);
  EXPECT_EQ(t.world.first(k("oStatics")), &a);
  EXPECT_EQ(t.world.nth(k("oStatics"), 1), &b);
  EXPECT_EQ(t.world.nth(k("oStatics"), 2), nullptr);
  EXPECT_TRUE(t.world.exists(k("oTank")));
  // Wall box (84..116, 84..116), tank (84..116, 184..216): 68 apart vertically.
  EXPECT_DOUBLE_EQ(t.world.gap(a, tank), 68);
  // Hut box (268..332, 84..116): corner to corner with the tank: hypot(152, 68).
  EXPECT_DOUBLE_EQ(t.world.gap(b, tank), std::hypot(152.0, 68.0));
  tank.set_pos(110, 110);
  EXPECT_DOUBLE_EQ(t.world.gap(a, tank), 0);
}

TEST_F(QueryFixture, PointSegmentMeetingAndPlaceFree) {
  Entity& wall = t.world.create("oWall", 100, 100);
  t.world.create("oHut", 300, 100);
  Entity& tank = t.world.create("oTank", 100, 300);
  EXPECT_EQ(t.world.at_point(k("oStatics"), {84, 84}), &wall);      // top-left corner is inside
  EXPECT_EQ(t.world.at_point(k("oStatics"), {116, 100}), nullptr);  // right edge is outside
  EXPECT_NE(t.world.at_point(k("oStatics"), {331, 100}), nullptr);
  // A line of sight from the tank across the wall, and one past it.
  EXPECT_EQ(t.world.on_segment(k("oStatics"), tank.pos(), {100, 0}), &wall);
  EXPECT_EQ(t.world.on_segment(k("oStatics"), tank.pos(), {200, 0}), nullptr);
  EXPECT_EQ(t.world.meeting(tank, {110, 120}, k("oStatics")), &wall);
  EXPECT_EQ(t.world.meeting(tank, {200, 100}, k("oStatics")), nullptr);
  EXPECT_FALSE(t.world.place_free(tank, {110, 120}));
  EXPECT_TRUE(t.world.place_free(tank, {300, 100}));  // the hut is not solid
  EXPECT_TRUE(t.world.place_free(wall, wall.pos()));  // a solid entity does not block itself
}

// With the shortcuts a free place is sought among the solid entities' own grid: it must follow
// a solid entity wherever it goes, whatever it becomes, as the search through every entity does.
TEST_F(QueryFixture, PlaceFreeFollowsASolidEntityThroughMovesSleepKindChangesAndRemoval) {
  Entity& wall = t.world.create("oWall", 100, 100);
  Entity& tank = t.world.create("oTank", 600, 600);
  const auto free_at = [&](Vec2 at) {
    bool answer[2];
    for (const auto mode : {eng::Shortcuts::Off, eng::Shortcuts::On}) {
      t.world.set_shortcuts(mode);
      answer[mode == eng::Shortcuts::On] = t.world.place_free(tank, at);
    }
    EXPECT_EQ(answer[0], answer[1]) << "at " << at.x << "," << at.y;
    return answer[1];
  };
  const Vec2 first{100, 110}, moved{400, 110};
  EXPECT_FALSE(free_at(first));
  wall.set_pos(moved.x, moved.y - 10);
  EXPECT_TRUE(free_at(first));
  EXPECT_FALSE(free_at(moved));
  t.world.deactivate(wall);  // asleep, it still stands in the way
  EXPECT_FALSE(free_at(moved));
  t.world.change_kind(wall, k("oHut"));
  EXPECT_TRUE(free_at(moved));
  t.world.change_kind(wall, k("oWall"));
  EXPECT_FALSE(free_at(moved));
  t.world.remove(wall);
  t.world.step(false);
  EXPECT_TRUE(free_at(moved));
  // What was made as something else and becomes solid stands in the way from then on.
  Entity& hut = t.world.create("oHut", 300, 300);
  EXPECT_TRUE(free_at({300, 300}));
  t.world.change_kind(hut, k("oWall"));
  EXPECT_FALSE(free_at({300, 300}));
}

TEST_F(QueryFixture, SteeringWithTheStraightLineOnlyStopsBeforeAnObstacle) {
  const eng::SteerSettings straight{360, 360, 144, false};
  Entity& tank = t.world.create("oTank", 100, 500);
  // Open ground: one pixel toward the goal, heading set.
  StepResult r = t.world.steer_step(tank, {900, 500}, 1, straight);
  EXPECT_TRUE(r.moved);
  EXPECT_DOUBLE_EQ(tank.x(), 101);
  EXPECT_DOUBLE_EQ(tank.direction(), 0);
  // A wall 144 px ahead stops it at once: the look-ahead covers 144 steps.
  t.world.create("oWall", 101 + 16 + 16 + 140, 500);
  r = t.world.steer_step(tank, {900, 500}, 1, straight);
  EXPECT_FALSE(r.moved);
  EXPECT_DOUBLE_EQ(tank.x(), 101);
  // Upward goal: clear, the heading is 90 and y decreases.
  r = t.world.steer_step(tank, {101, 100}, 1, straight);
  EXPECT_TRUE(r.moved);
  EXPECT_NEAR(tank.y(), 499, 1e-9);
  EXPECT_NEAR(r.direction, 90, 1e-9);
}

TEST_F(QueryFixture, SteeringAroundAnObstacleAndOnTheSpot) {
  Entity& tank = t.world.create("oTank", 100, 500);
  t.world.create("oWall", 140, 500);
  // Straight on and 30 degrees off both run into the wall within two steps; 60 passes it.
  const eng::SteerSettings around{60, 30, 2, true};
  const StepResult r = t.world.steer_step(tank, {900, 500}, 8, around);
  EXPECT_TRUE(r.moved);
  EXPECT_TRUE(r.direction == 60 || r.direction == 300) << r.direction;
  // Boxed in: it turns on the spot by the increment.
  t.world.create("oWall", tank.x(), tank.y() - 36);
  t.world.create("oWall", tank.x(), tank.y() + 36);
  t.world.create("oWall", tank.x() - 36, tank.y());
  t.world.create("oWall", tank.x() + 36, tank.y());
  const double before = tank.direction();
  const Vec2 at = tank.pos();
  const StepResult stuck = t.world.steer_step(tank, {900, 500}, 8, around);
  EXPECT_FALSE(stuck.moved);
  EXPECT_EQ(tank.pos(), at);
  EXPECT_NEAR(tank.direction(), std::fmod(before + 30, 360), 1e-9);
  // Arriving: the goal within one step is reached exactly.
  Entity& scout = t.world.create("oTank", 700, 700);
  const StepResult arrive = t.world.steer_step(scout, {705, 700}, 8, around);
  EXPECT_TRUE(arrive.reached);
  EXPECT_EQ(scout.pos(), (Vec2{705, 700}));
}

TEST_F(QueryFixture, SteeringRoundAnObstacleKeepsToTheSideItAlreadyTurnsTo) {
  // The wall blocks the straight line and the 30 degree turns; 60 degrees passes it on either
  // side. Without a turn behind it the tank takes the left; leaning right, the right; and with
  // the side it leans to shut, the other.
  struct Case {
    double heading_before;
    bool left_shut;
    double taken;
  };
  const Case cases[] = {{0, false, 60}, {60, false, 60}, {330, false, 300}, {60, true, 300}};
  const eng::SteerSettings around{90, 30, 2, false};
  for (const Case& c : cases) {
    TestWorld w;
    w.world.define(Kind("oWall").sprite("sBox").solid());
    w.world.define(Kind("oTank").sprite("sBox"));
    w.start();
    Entity& tank = w.world.create("oTank", 100, 500);
    tank.set_direction(c.heading_before);
    w.world.create("oWall", 140, 500);
    if (c.left_shut) w.world.create("oWall", 100, 460);
    const StepResult r = w.world.steer_step(tank, {900, 500}, 8, around);
    EXPECT_TRUE(r.moved);
    EXPECT_NEAR(r.direction, c.taken, 1e-9) << "leaning " << c.heading_before;
    EXPECT_NEAR(tank.direction(), c.taken, 1e-9);
    EXPECT_NEAR(eng::point_distance({100, 500}, tank.pos()), 8, 1e-9);
  }
}

// The grid must find exactly what testing every pair finds, in the same order.
TEST(BroadPhase, GridAgreesWithAllPairs) {
  auto run = [](eng::BroadPhase mode) {
    TestWorld t;
    t.world.set_broad_phase(mode);
    std::vector<std::string> seen;
    t.world.define(Kind("oBlock").sprite("sWide").solid());
    t.world.define(
        Kind("oRunner").sprite("sBox").on_contact("oBlock", [&seen](World&, Entity& a, Entity& b) {
          seen.push_back(std::to_string(a.serial()) + ">" + std::to_string(b.serial()));
        }));
    t.start();
    eng::Rng layout(7);
    for (int i = 0; i < 300; ++i) {
      Entity& b =
          t.world.create("oBlock", layout.random_range(-50, 1050), layout.random_range(-50, 1050));
      b.set_angle(layout.random_range(0, 360));
    }
    for (int i = 0; i < 60; ++i) {
      Entity& r =
          t.world.create("oRunner", layout.random_range(0, 1000), layout.random_range(0, 1000));
      r.set_speed(layout.random_range(1, 9));
      r.set_direction(layout.random_range(0, 360));
    }
    for (int f = 0; f < 40; ++f) {
      t.frames(1);
      Entity* hit = t.world.on_segment(t.world.kind("oBlock"), {0, 0}, {1000, 1000 - f * 20.0});
      seen.push_back("seg " + std::to_string(hit ? hit->serial() : 0));
    }
    return seen;
  };
  const auto grid = run(eng::BroadPhase::Grid);
  EXPECT_GT(grid.size(), 100u);
  EXPECT_EQ(grid, run(eng::BroadPhase::AllPairs));
}

// By position, not by box; active members of the kind or its group only; in creation order,
// the grid's way as all pairs'.
TEST(BroadPhase, ForEachInsideFindsActiveMembersByPosition) {
  for (const eng::BroadPhase mode : {eng::BroadPhase::Grid, eng::BroadPhase::AllPairs}) {
    TestWorld t;
    t.world.set_broad_phase(mode);
    t.world.define(Kind("oStatics"));
    t.world.define(Kind("oWall").parent("oStatics").sprite("sWide"));
    t.world.define(Kind("oTank").sprite("sBox"));
    t.start();
    // Made right to left, so that creation order is not the grid's order.
    std::vector<Entity*> walls;
    for (int i = 0; i < 6; ++i) walls.push_back(&t.world.create("oWall", 900 - 150.0 * i, 300));
    t.world.create("oTank", 400, 300);
    t.world.deactivate(*walls[2]);  // at 600
    std::vector<double> xs;
    // 310..800: the wall at 300 reaches in by its box alone, so it is not found.
    t.world.for_each_inside(t.world.kind("oStatics"), {310, 200, 800, 400},
                            [&](Entity& e) { xs.push_back(e.x()); });
    EXPECT_EQ(xs, (std::vector<double>{750, 450})) << (mode == eng::BroadPhase::Grid);
    // A handler that removes the next one found: it is not handed over.
    xs.clear();
    t.world.for_each_inside(t.world.kind("oStatics"), {0, 0, 1000, 1000}, [&](Entity& e) {
      xs.push_back(e.x());
      if (e.x() == 750) t.world.remove(*walls[3]);
    });
    EXPECT_EQ(xs, (std::vector<double>{900, 750, 300, 150}));
  }
}
