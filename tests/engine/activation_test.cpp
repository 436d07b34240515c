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
    t.world.define(
        Kind("oShrub").parent("oScenery").sprite("sBox").on_update([this](World&, Entity&) {
          ++updates;
        }));
    t.world.define(Kind("oRock").parent("oScenery").sprite("sBox"));
    t.world.define(Kind("oProbe").sprite("sBox").on_contact(
        "oScenery", [this](World&, Entity&, Entity&) { ++contacts; }));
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
    EXPECT_EQ(rocks[i]->active(), cases[i].inside)
        << "rock at " << cases[i].x << ", " << cases[i].y;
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

// The cull that touches only what changed must leave every entity as deactivating the kinds
// and reactivating inside the view would, whatever happens between two calls: the view
// jumping or creeping, kept entities moving, being made, removed or changing kind, and other
// activation calls (a pause) in between. Two worlds take the same random steps, one without
// the shortcuts, and are compared after every call; the counts of each kind with them.
TEST(KeepActiveInside, LeavesEveryEntityAsDeactivatingAndReactivatingWould) {
  TestWorld with, without;
  without.world.set_shortcuts(eng::Shortcuts::Off);
  for (TestWorld* t : {&with, &without}) {
    t->world.define(Kind("oScenery").sprite("sBox"));
    t->world.define(Kind("oShrub").parent("oScenery").sprite("sBox"));
    t->world.define(Kind("oTree").sprite("sWide"));
    t->world.define(Kind("oPanel"));
    t->start();
  }
  const char* kinds[] = {"oShrub", "oScenery", "oTree", "oPanel"};
  eng::Rng rng(5);
  std::vector<std::pair<Entity*, Entity*>> made;  // the same entity in both worlds
  auto both = [&](auto&& fn) {
    fn(with.world);
    fn(without.world);
  };
  auto make = [&](const char* kind, double x, double y) {
    made.push_back({&with.world.create(kind, x, y), &without.world.create(kind, x, y)});
  };
  for (int i = 0; i < 300; ++i)
    make(kinds[rng.irandom(3)], rng.random_range(-50, 1050), rng.random_range(-50, 1050));
  eng::Rect view{100, 100, 500, 400};
  for (int call = 0; call < 400; ++call) {
    const int what = rng.irandom(9);
    const std::size_t pick = rng.irandom(static_cast<int>(made.size()) - 1);
    auto [a, b] = made[pick];
    if (what == 0) {  // the view jumps
      const double x = rng.random_range(-200, 900), y = rng.random_range(-200, 900);
      view = {x, y, x + 400, y + 300};
    } else if (what <= 3) {  // the view creeps, as the camera follows a tank
      const double dx = rng.random_range(-9, 9), dy = rng.random_range(-9, 9);
      view = {view.left + dx, view.top + dy, view.right + dx, view.bottom + dy};
    } else if (what == 4 && a->alive()) {  // something moves, asleep or awake
      const eng::Vec2 to{rng.random_range(-50, 1050), rng.random_range(-50, 1050)};
      a->set_pos(to);
      b->set_pos(to);
    } else if (what == 5) {
      make(kinds[rng.irandom(3)], rng.random_range(0, 1000), rng.random_range(0, 1000));
    } else if (what == 6 && a->alive()) {
      const char* to = kinds[rng.irandom(3)];
      with.world.change_kind(*a, with.world.kind(to));
      without.world.change_kind(*b, without.world.kind(to));
    } else if (what == 7 && a->alive()) {
      with.world.remove(*a);
      without.world.remove(*b);
    } else if (what == 8 && a->alive()) {  // a pause freezes one, or everything, or wakes all
      const int how = rng.irandom(2);
      if (how == 0) {
        with.world.deactivate(*a);
        without.world.deactivate(*b);
      } else if (how == 1) {
        with.world.deactivate_all_except(a);
        without.world.deactivate_all_except(b);
      } else {
        both([](World& w) { w.activate_all(); });
      }
    } else if (what == 9) {  // a frame passes: the removed are swept and their slots reused
      both([](World& w) { w.step(); });
    }
    both([&](World& w) { w.keep_active_inside({w.kind("oScenery"), w.kind("oTree")}, view); });
    for (std::size_t i = 0; i < made.size(); ++i) {
      ASSERT_EQ(made[i].first->active(), made[i].second->active())
          << "entity " << i << " after call " << call << " (step " << what << ")";
    }
    for (const char* k : kinds)
      ASSERT_EQ(with.world.count(with.world.kind(k)), without.world.count(without.world.kind(k)))
          << k;
  }
}
