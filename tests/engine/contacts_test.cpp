// Contact rules, group kinds, solid entities and turning into another kind.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>

#include "test_world.hpp"

using eng::Entity;
using eng::Kind;
using eng::World;
using namespace eng::literals;
using test::TestWorld;

namespace {

// A structure group with two members, one overriding the group's rule with shells.
struct GroupFixture : ::testing::Test {
  TestWorld t;
  // Rules on both sides of a contact append here, so the order of the entries shows which rule ran
  // first. The handlers capture it by reference, which holds because the fixture outlives every
  // frame it runs.
  std::vector<std::string> hits;
  void SetUp() override {
    t.world.define(
        Kind("oStatics").field("hp", 10.0).on_contact("oShell", [&](World&, Entity& self, Entity&) {
          // One frame of contact costs one point, so a bunker touched by a shell for a single
          // frame goes from 10 to 9.
          self.num("hp"_f) -= 1;
          hits.push_back("group rule");
        }));
    t.world.define(Kind("oBunker").parent("oStatics").sprite("sBox"));
    t.world.define(
        Kind("oTent")
            .parent("oStatics")
            .sprite("sBox")
            .on_contact("oShell", [&](World&, Entity&, Entity&) { hits.push_back("tent rule"); }));
    // The rule names the group, but the handler receives the member that was touched. Its kind is
    // the member's own, so the entry reads "oBunker" or "oTent" and not "oStatics".
    t.world.define(
        Kind("oShell").sprite("sBox").on_contact("oStatics", [&](World& w, Entity&, Entity& other) {
          hits.push_back("shell meets " + w.kind_name(other.kind()));
        }));
    // Starting comes after the definitions because start() is where kinds named by the rules must
    // all exist.
    t.start();
  }
};

}  // namespace

TEST_F(GroupFixture, RulesWithAGroupCoverItsMembersAndMembersInheritItsRules) {
  Entity& bunker = t.world.create("oBunker", 100, 100);
  t.world.create("oTent", 300, 300);
  // Each shell stands 10 units from its target, well within a box's 32, and the two pairs are 200
  // apart on both axes, so each shell meets one target only.
  t.world.create("oShell", 110, 100);
  t.world.create("oShell", 310, 300);
  t.frames(1);
  // Creation order: bunker, tent, then the shells.
  EXPECT_EQ(hits, (std::vector<std::string>{"group rule", "tent rule", "shell meets oBunker",
                                            "shell meets oTent"}));
  EXPECT_EQ(bunker.num("hp"_f), 9);
  // Groups count and find their members.
  EXPECT_EQ(t.world.count(t.world.kind("oStatics")), 2);
  EXPECT_EQ(t.world.first(t.world.kind("oStatics")), &bunker);
  EXPECT_TRUE(bunker.has("hp"_f));
}

TEST_F(GroupFixture, ContactRunsEveryFrameWhileTheShapesOverlap) {
  t.world.create("oBunker", 100, 100);
  // After n frames the shell is at 60 + 4n. At n = 2 it is at 68, exactly 32 away, which is
  // touching and not overlap. Contact starts at n = 3 (72) and ends with n = 17 (128).
  Entity& shell = t.world.create("oShell", 60, 100);
  shell.set_speed(4);  // reaches overlap when its left edge passes 116: x > 132 ... and leaves
  int frames_in_contact = 0;
  for (int i = 0; i < 30; ++i) {
    // A frame of contact adds two entries, the group's rule and the shell's. Emptying the list
    // first lets the loop count frames instead of entries.
    hits.clear();
    t.frames(1);
    frames_in_contact += hits.empty() ? 0 : 1;
  }
  // Boxes 32 wide overlap while |dx| < 32: x from 72 to 128, 4 per frame.
  EXPECT_EQ(frames_in_contact, 15);
}

TEST(Solid, MoverIsPutBackBeforeTheRuleRuns) {
  TestWorld t;
  std::vector<double> x_in_rule;
  t.world.define(Kind("oTree").sprite("sBox").solid());
  t.world.define(Kind("oHull").sprite("sBox").on_contact(
      "oTree", [&](World&, Entity& self, Entity&) { x_in_rule.push_back(self.x()); }));
  t.start();
  t.world.create("oTree", 200, 100);
  Entity& hull = t.world.create("oHull", 160, 100);
  hull.set_speed(10);  // 170 would overlap (edges 186 against 184)
  // Every frame tries 170, is put back to 160 and still runs the rule, although at 160 the boxes
  // are 8 units apart (176 against 184). So the rule answers to the blocked move, not to an
  // overlap where the mover ends up.
  t.frames(3);
  EXPECT_DOUBLE_EQ(hull.x(), 160);
  EXPECT_DOUBLE_EQ(hull.speed(), 10);  // speed is kept
  EXPECT_EQ(x_in_rule, (std::vector<double>{160, 160, 160}));
}

TEST(Solid, ATreeFelledByTheRuleStopsBlocking) {
  TestWorld t;
  t.world.define(Kind("oTreeDown").sprite("sBox"));
  t.world.define(Kind("oTree").sprite("sBox").solid());
  // The fallen kind is not declared solid, so changing into it inside the rule is what opens the
  // way. The put-back has already happened by then, which is why the hull still loses this frame's
  // move.
  t.world.define(Kind("oHull").sprite("sBox").on_contact(
      "oTree", [](World& w, Entity&, Entity& tree) { w.change_kind(tree, w.kind("oTreeDown")); }));
  t.world.define(Kind("oRock").sprite("sBox"));
  t.start();
  Entity& tree = t.world.create("oTree", 200, 100);
  Entity& hull = t.world.create("oHull", 160, 100);
  hull.set_speed(10);
  t.frames(1);  // blocked once, the tree falls
  EXPECT_DOUBLE_EQ(hull.x(), 160);
  // The reference taken at creation is still good after the change, because the entity is altered
  // in place.
  EXPECT_FALSE(tree.solid());
  // Two unblocked frames at speed 10 lead from 160 to 180, through the place where the boxes
  // overlap.
  t.frames(2);  // then drives on over it
  EXPECT_DOUBLE_EQ(hull.x(), 180);
}

TEST(ChangeKind, KeepsIdentityPlaceMotionAndLookThenRunsTheNewCreation) {
  TestWorld t;
  std::vector<std::string> log;
  // The timer is set to 10 and the test later runs 12 frames, so it would have fired if it had
  // survived the change.
  t.world.define(Kind("oSoldier")
                     .sprite("sBox")
                     .depth(0)
                     .field("aim", 45.0)
                     .on_create([](World&, Entity& e) { e.arm(0, 10); })
                     .on_timer(0, [&](World&, Entity&) { log.push_back("soldier timer"); })
                     .on_update([&](World&, Entity&) { log.push_back("soldier update"); }));
  t.world.define(Kind("oBody")
                     .sprite("sWide")
                     .field("blood", 1.0)
                     .on_create([&](World&, Entity& e) {
                       log.push_back("body create");
                       e.tint = eng::kGrey;
                     })
                     .on_update([&](World&, Entity&) { log.push_back("body update"); }));
  t.start();
  // The depth of 5 given here overrides the kind's 0, so finding 5 after the change shows that the
  // entity's own value was kept and not the old kind's default.
  Entity& s = t.world.create("oSoldier", 300, 200, 5.0);
  s.set_angle(30);
  s.set_speed(1);
  s.set_direction(270);
  // The handle is taken before the change, so looking it up afterwards proves that references held
  // elsewhere still find the same entity.
  const eng::Handle h = s.handle();
  t.world.change_kind(s, t.world.kind("oBody"));
  EXPECT_EQ(t.world.get(h), &s);
  EXPECT_EQ(s.kind(), t.world.kind("oBody"));
  EXPECT_EQ(s.pos(), (eng::Vec2{300, 200}));
  EXPECT_DOUBLE_EQ(s.angle(), 30);
  EXPECT_DOUBLE_EQ(s.speed(), 1);
  EXPECT_DOUBLE_EQ(s.direction(), 270);
  EXPECT_DOUBLE_EQ(s.depth, 5);  // the body kind sets no depth of its own
  EXPECT_EQ(s.sprite(), t.world.sprite("sWide"));
  EXPECT_EQ(s.tint, eng::kGrey);
  // Fields belong to the kind: those of the old one go and those of the new one arrive with their
  // declared defaults.
  EXPECT_FALSE(s.has("aim"_f));
  EXPECT_DOUBLE_EQ(s.num("blood"_f), 1);
  // -1 is the reading of a timer that is not armed.
  EXPECT_EQ(s.timer(0), -1);
  EXPECT_EQ(t.world.count(t.world.kind("oSoldier")), 0);
  EXPECT_EQ(t.world.count(t.world.kind("oBody")), 1);
  t.frames(12);
  // The new creation handler runs within change_kind(), so its entry comes before any update.
  EXPECT_EQ(log.front(), "body create");
  EXPECT_EQ(std::count(log.begin(), log.end(), "body update"), 12);
  EXPECT_EQ(std::count(log.begin(), log.end(), "soldier update"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "soldier timer"), 0);
}

TEST(ChangeKind, InsideItsOwnTimerTheOldKindsLaterTimersDoNotFire) {
  TestWorld t;
  std::vector<std::string> log;
  t.world.define(
      Kind("oBlast").on_create(t.note("blast create")).on_update(t.note("blast update")));
  // Both timers are due in the same frame and timer 0 is handled first, so timer 1 comes up when
  // the entity is already a blast, which has no timer handlers.
  t.world.define(Kind("oGrenade")
                     .on_create([](World&, Entity& e) {
                       e.arm(0, 2);
                       e.arm(1, 2);
                     })
                     .on_timer(0, [](World& w, Entity& e) { w.change_kind(e, w.kind("oBlast")); })
                     .on_timer(1, t.note("grenade timer 1")));
  t.start();
  t.world.create("oGrenade", 0, 0);
  // The change happens in the timer phase of the second frame, early enough for the new kind's
  // update to run in that same frame.
  t.frames(2);
  // Timer 0 turns it at frame 1; timer 1, due the same frame, belonged to the grenade.
  EXPECT_EQ(t.log, (std::vector<std::string>{"blast create", "blast update"}));
}

// A game may reserve its kinds' ids and then name every kind by id, in any order of definition.
TEST(ReservedKinds, AreNamedByTheirIdsInGroupsAndContactRules) {
  TestWorld t;
  // The enumerators must follow the order of the names below, since a reserved kind's id is its
  // position in that list: "oShell" is 0, "oStatics" 1 and "oBunker" 2.
  enum : eng::KindId { kShell, kStatics, kBunker };
  const std::string_view names[] = {"oShell", "oStatics", "oBunker"};
  t.world.reserve_kinds(names);
  // The parent is not defined until further down. Reserving its id is enough to refer to it here.
  t.world.define(Kind(kBunker).parent(kStatics).sprite("sBox"));
  t.world.define(
      Kind(kShell).sprite("sBox").on_contact(kStatics, [&](World& w, Entity& self, Entity& other) {
        t.log.push_back(w.kind_name(self.kind()) + " meets " + w.kind_name(other.kind()));
      }));
  t.world.define(Kind(kStatics));
  EXPECT_EQ(t.world.kind("oBunker"), kBunker);
  // Others may still come by name after them.
  EXPECT_EQ(t.world.define(Kind("oLater")), 3);
  t.start();
  t.world.create(kBunker, 100, 100);
  t.world.create(kShell, 110, 100);
  t.frames(1);
  EXPECT_EQ(t.log, (std::vector<std::string>{"oShell meets oBunker"}));
  EXPECT_TRUE(t.world.is_a(kBunker, kStatics));
}

TEST(ReservedKinds, MisuseIsABrokenContract) {
  const std::string_view names[] = {"oShell", "oTent"};
  {
    TestWorld t;
    t.world.reserve_kinds(names);
    // Id 0 is "oShell", so defining that name afterwards counts as a second definition of the same
    // kind.
    t.world.define(Kind(0));
    EXPECT_THROW(t.world.define(Kind("oShell")), std::logic_error) << "defined twice";
    EXPECT_THROW(t.world.define(Kind(7)), std::logic_error) << "an id never reserved";
    EXPECT_THROW(t.start(), std::logic_error) << "oTent reserved and never defined";
  }
  {
    TestWorld t;
    t.world.define(Kind("oFirst"));
    // Reserving has to come before the first definition, so this block and the others each need a
    // fresh world.
    EXPECT_THROW(t.world.reserve_kinds(names), std::logic_error) << "reserved after a definition";
  }
  {
    TestWorld t;
    // The unknown id is accepted here, as a rule may name a kind defined later. It is start() that
    // finds nothing behind it.
    t.world.define(Kind("oShell").on_contact(5, [](World&, Entity&, Entity&) {}));
    EXPECT_THROW(t.start(), std::logic_error) << "a rule with an id that names no kind";
  }
}
