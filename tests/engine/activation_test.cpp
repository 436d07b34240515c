// Deactivation and reactivation, and what a frozen entity misses.
#include <gtest/gtest.h>

#include "test_world.hpp"

using eng::Entity;
using eng::Kind;
using eng::World;
using test::TestWorld;

namespace {
struct ActivationFixture : ::testing::Test {
  TestWorld t;
  int updates = 0, contacts = 0;
  void SetUp() override {
    t.world.define(Kind("oScenery").sprite("sBox"));
    t.world.define(Kind("oShrub").parent("oScenery").sprite("sBox").on_update([this](World&, Entity&) { ++updates; }));
    t.world.define(Kind("oRock").parent("oScenery").sprite("sBox"));
    t.world.define(Kind("oProbe").sprite("sBox").on_contact("oScenery", [this](World&, Entity&, Entity&) { ++contacts; }));
    t.world.define(Kind("oPanel"));
    t.start();
  }
};
}  // namespace

TEST_F(ActivationFixture, DeactivatedEntitiesAreFrozenUncountedUnfoundAndUndrawn) {
  Entity& shrub = t.world.create("oShrub", 100, 100);
  t.world.create("oProbe", 100, 100);
  t.world.deactivate_kind(t.world.kind("oScenery"));
  t.frames(3);
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(contacts, 0);
  EXPECT_EQ(t.world.count(t.world.kind("oShrub")), 0);
  EXPECT_EQ(t.world.at_point(t.world.kind("oShrub"), {100, 100}), nullptr);
  int sprites_at_shrub = 0;
  for (const auto& op : t.draw.ops)
    sprites_at_shrub += op.type == eng::DrawOp::Type::Sprite && op.sprite.pos == shrub.pos();
  EXPECT_EQ(sprites_at_shrub, 1);  // only the probe, which stands on the same spot
  // Going through a kind still reaches the frozen ones, so they can be woken or removed.
  int visited = 0;
  t.world.for_each(t.world.kind("oScenery"), [&](Entity& e) { visited += e.active() ? 0 : 1; });
  EXPECT_EQ(visited, 1);
  t.world.activate_all();
  t.frames(1);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(contacts, 1);
}

TEST_F(ActivationFixture, ReactivatesOnlyWhatStandsInsideTheRectangle) {
  // Positions inside, on the edges and outside a view of (0, 0, 400, 300).
  struct Case {
    double x, y;
    bool inside;
  };
  const std::vector<Case> cases{{10, 10, true},   {399, 299, true}, {400, 10, false},
                                {10, 300, false}, {-1, 10, false},  {900, 900, false},
                                {0, 0, true}};
  std::vector<Entity*> rocks;
  for (const auto& c : cases) rocks.push_back(&t.world.create("oRock", c.x, c.y));
  Entity& panel = t.world.create("oPanel", 5000, 5000);
  t.world.deactivate_all_except(&panel);
  EXPECT_TRUE(panel.active());
  for (Entity* r : rocks) EXPECT_FALSE(r->active());
  t.world.activate_inside({0, 0, 400, 300});
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(rocks[i]->active(), cases[i].inside) << "rock at " << cases[i].x << ", " << cases[i].y;
}

TEST_F(ActivationFixture, AMovedFrozenEntityIsReactivatedWhereItNowStands) {
  Entity& rock = t.world.create("oRock", 100, 100);
  t.world.deactivate(rock);
  rock.set_pos(2000, 2000);  // beyond the scene: the border cell holds it
  t.world.activate_inside({0, 0, 400, 300});
  EXPECT_FALSE(rock.active());
  t.world.activate_inside({1900, 1900, 2100, 2100});
  EXPECT_TRUE(rock.active());
}
