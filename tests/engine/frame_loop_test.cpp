// The frame's phase order, creation and removal inside handlers, and timers.
#include <gtest/gtest.h>

#include "test_world.hpp"

using eng::Entity;
using eng::Kind;
using eng::World;
using test::TestWorld;

TEST(FrameLoop, PhasesRunInTheGameOrder) {
  TestWorld t;
  auto& log = t.log;
  // Each handler logs its own phase, so the log as a whole is the frame's order. A timer of 1 set
  // at creation fires in the very first frame, and the speed of 2 makes the moment of motion
  // visible in the logged x.
  t.world.define(Kind("oProbe")
                     .sprite("sBox")
                     .on_create([&](World&, Entity& e) {
                       e.arm(0, 1);
                       e.set_speed(2);
                       log.push_back("create");
                     })
                     .on_timer(0, t.note("timer"))
                     .on_key_held(eng::key::W, t.note("key"))
                     .on_update([&](World&, Entity& e) {
                       log.push_back("update x=" + std::to_string(int(e.x())));
                     })
                     .on_contact("oWall",
                                 [&](World&, Entity& e, Entity&) {
                                   // Motion falls between update and contact: the update still
                                   // sees 100, the contact rule sees 102.
                                   log.push_back("contact x=" + std::to_string(int(e.x())));
                                 })
                     .on_end_update(t.note("end update"))
                     .on_draw(t.note("draw"))
                     .on_end_draw(t.note("end draw"))
                     .on_gui_draw(t.note("gui draw")));
  t.world.define(Kind("oWall").sprite("sBox"));
  // Both start at the same point, so they still overlap after the probe has moved 2 units.
  // Entities listed in the scene are created by start(), ahead of the first frame.
  t.world.add_scene({"rOrder", 1000, 1000, {}, {}, {{"oWall", 100, 100}, {"oProbe", 100, 100}}});
  t.world.start("rOrder");
  // The key stays down through the frame, which is what the held-key handler needs in order to
  // run.
  t.world.input().key_down(eng::key::W);
  t.frames(1);
  const std::vector<std::string> expected{"create",       "timer",         "key",
                                          "update x=100", "contact x=102", "end update",
                                          "draw",         "end draw",      "gui draw"};
  EXPECT_EQ(log, expected);
}

TEST(FrameLoop, EntitiesRunInCreationOrderAndNewcomersJoinAtTheNextPhase) {
  TestWorld t;
  auto& log = t.log;
  t.world.define(Kind("oChild")
                     .on_create(t.note("child create"))
                     .on_update(t.note("child update"))
                     .on_end_update(t.note("child end update")));
  // The count check limits the parent to one child. Without it every update would add another and
  // the second frame's log would grow.
  t.world.define(Kind("oParent").on_update([&](World& w, Entity&) {
    log.push_back("parent update");
    if (w.count(w.kind("oChild")) == 0) {
      w.create("oChild", 0, 0);
      log.push_back("after create");
    }
  }));
  // This entity is created after the parent and updates after it, so it shows that the update
  // phase was still going on when the child appeared, and that the child was left out all the
  // same.
  t.world.define(Kind("oLate").on_update(t.note("late update")));
  t.start();
  t.world.create("oParent", 0, 0);
  t.world.create("oLate", 0, 0);
  t.frames(2);
  const std::vector<std::string> expected{
      // frame 0: the creation handler runs inside the creator; the child misses this update
      "parent update", "child create", "after create", "late update", "child end update",
      // frame 1: creation order
      "parent update", "late update", "child update", "child end update"};
  EXPECT_EQ(log, expected);
}

TEST(FrameLoop, RemovedEntityGetsNoFurtherCallsAndIsGoneAtOnce) {
  TestWorld t;
  auto& log = t.log;
  // The killer's handler reads this by reference. It is filled in before any frame runs, so the
  // handler never looks up an unset handle.
  eng::Handle victim;
  t.world.define(Kind("oVictim")
                     .on_update(t.note("victim update"))
                     .on_end_update(t.note("victim end update")));
  t.world.define(Kind("oKiller").on_update([&](World& w, Entity&) {
    // In the second frame the lookup gives null and the handler returns early, which keeps the log
    // at one entry.
    Entity* v = w.get(victim);
    if (!v) return;
    w.remove(*v);
    // Count and lookup are taken right after the removal, inside the same handler, to show that it
    // is not put off to the end of the phase or frame.
    log.push_back("removed; count " + std::to_string(w.count(w.kind("oVictim"))) +
                  (w.get(victim) ? " found" : " not found"));
  }));
  t.start();
  // The killer must be created first. Updates follow creation order, so the victim is gone before
  // its own turn in frame 0 and logs nothing.
  t.world.create("oKiller", 0, 0);
  victim = t.world.create("oVictim", 0, 0).handle();
  t.frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"removed; count 0 not found"}));
  // Its slot is reused by a later entity; the old handle still finds nothing.
  Entity& fresh = t.world.create("oVictim", 0, 0);
  // Since the slot is the same for both, a handle must carry more than the slot to tell the old
  // occupant from the new one. Code that compared slots alone would take one for the other.
  EXPECT_EQ(fresh.handle().slot, victim.slot);
  EXPECT_EQ(t.world.get(victim), nullptr);
  EXPECT_EQ(t.world.get(fresh.handle()), &fresh);
}

TEST(FrameLoop, RemovingItselfStopsItsOwnContactRules) {
  TestWorld t;
  int contacts = 0;
  t.world.define(Kind("oTarget").sprite("sBox"));
  t.world.define(
      Kind("oShell").sprite("sBox").on_contact("oTarget", [&](World& w, Entity& self, Entity&) {
        ++contacts;
        w.remove(self);
      }));
  t.start();
  t.world.create("oTarget", 100, 100);
  t.world.create("oTarget", 105, 100);
  // The shell overlaps both targets, 2 and 3 units away, so two contacts are due in this frame.
  // Removal during the first cancels the second.
  t.world.create("oShell", 102, 100);
  t.frames(1);
  EXPECT_EQ(contacts, 1);
}

TEST(Timers, FireAfterKFramesReArmAndDisarm) {
  TestWorld t;
  std::vector<std::uint64_t> fired;
  // Set to 3 before frame 0, it fires at frame 2. Set to 2 during frame 2, it counts at 3 and 4
  // and fires at 4, then likewise at 6. The third firing does not set it again, so the remaining
  // frames stay silent.
  t.world.define(Kind("oClock")
                     .on_create([](World&, Entity& e) { e.arm(0, 3); })
                     .on_timer(0, [&](World& w, Entity& e) {
                       fired.push_back(w.frame());
                       if (fired.size() < 3) e.arm(0, 2);
                     }));
  t.world.define(Kind("oStopped")
                     .on_create([](World&, Entity& e) {
                       e.arm(1, 2);
                       // A negative value disarms. If it did not, 999 would show up among the
                       // recorded frames.
                       e.arm(1, -1);
                     })
                     .on_timer(1, [&](World&, Entity&) { fired.push_back(999); }));
  t.start();
  t.world.create("oClock", 0, 0);  // armed before frame 0 with 3: counts at 0, 1, 2
  t.world.create("oStopped", 0, 0);
  t.frames(12);
  EXPECT_EQ(fired, (std::vector<std::uint64_t>{2, 4, 6}));
}

TEST(Timers, ATimerArmedByAnotherTimerStartsCountingNextFrame) {
  TestWorld t;
  std::vector<std::string> fired;
  t.world.define(Kind("oChain")
                     .on_create([](World&, Entity& e) { e.arm(0, 1); })
                     .on_timer(0,
                               [&](World& w, Entity& e) {
                                 fired.push_back("0@" + std::to_string(w.frame()));
                                 // Timer 1 comes after timer 0 in the same phase, so a value of 1
                                 // would run out at once if counting began immediately. It begins
                                 // with the next frame, giving "1@1" instead of "1@0".
                                 e.arm(1, 1);
                               })
                     .on_timer(1, [&](World& w, Entity&) {
                       fired.push_back("1@" + std::to_string(w.frame()));
                     }));
  t.start();
  t.world.create("oChain", 0, 0);
  t.frames(4);
  EXPECT_EQ(fired, (std::vector<std::string>{"0@0", "1@1"}));
}

TEST(Timers, PauseWhileDeactivated) {
  TestWorld t;
  std::vector<std::uint64_t> fired;
  t.world.define(
      Kind("oClock").on_timer(0, [&](World& w, Entity&) { fired.push_back(w.frame()); }));
  t.start();
  Entity& e = t.world.create("oClock", 0, 0);
  e.arm(0, 5);
  t.frames(2);  // frames 0 and 1 count: 3 left
  // Frames 2 to 11 pass while the entity is deactivated, and the count stays at 3.
  t.world.deactivate(e);
  t.frames(10);
  EXPECT_TRUE(fired.empty());
  EXPECT_EQ(e.timer(0), 3);
  t.world.activate(e);
  // Counting goes on from 3 at frames 12, 13 and 14, so the timer fires at 14, ten frames later
  // than it would have without the pause.
  t.frames(5);
  EXPECT_EQ(fired, (std::vector<std::uint64_t>{14}));
}

TEST(Motion, MovesBySpeedAlongDirectionWithYDown) {
  TestWorld t;
  t.world.define(Kind("oMover").sprite("sAnim"));
  t.start();
  Entity& e = t.world.create("oMover", 100, 100);
  e.set_speed(10);
  // Directions are in degrees, anticlockwise as seen on the screen, while y grows downwards. Three
  // steps of 10 at 90 degrees therefore take y from 100 to 70.
  e.set_direction(90);  // up the screen
  e.set_frame_speed(0.5);
  t.frames(3);
  EXPECT_NEAR(e.x(), 100, 1e-9);
  EXPECT_NEAR(e.y(), 70, 1e-9);
  EXPECT_DOUBLE_EQ(e.frame, 1.5);
  e.set_direction(180);
  // Six steps of 10 to the left take x from 100 to 40. The frame goes from 1.5 by 6 x 0.5 to 4.5,
  // which wraps at four to 0.5.
  t.frames(6);  // frames wrap around the sprite's four
  EXPECT_NEAR(e.x(), 40, 1e-9);
  EXPECT_DOUBLE_EQ(e.frame, 0.5);
}

TEST(Drawing, DeepestFirstEqualDepthsInCreationOrderOnlyWhatIsInView) {
  TestWorld t;
  t.world.define(Kind("oPiece").sprite("sBox"));
  t.world.define(
      Kind("oLabel").on_gui_draw([](World& w, Entity& e) { w.canvas().text(e.pos(), "hud", {}); }));
  // The scene is larger than its view, so a piece can be inside the scene and still out of sight.
  t.world.add_scene({"rField", 4000, 4000, {0, 0, 1280, 720}, {}, {}});
  t.world.start("rField");
  // x encodes the expected drawing order.
  t.world.create("oPiece", 300, 100, 2.0);
  t.world.create("oPiece", 100, 100, 5.0);
  t.world.create("oPiece", 400, 100, -1.0);
  t.world.create("oPiece", 200, 100, 2.0);
  t.world.create("oPiece", 301, 100, 2.0);
  t.world.create("oPiece", 3000, 3000, 0.0);  // far outside the view
  Entity& hidden = t.world.create("oPiece", 500, 100, 0.0);
  hidden.visible = false;
  t.world.create("oLabel", 10, 10);
  t.frames(1);
  std::vector<double> xs;
  for (const auto& op : t.draw.ops)
    if (op.type == eng::DrawOp::Type::Sprite) xs.push_back(op.sprite.pos.x);
  EXPECT_EQ(xs, (std::vector<double>{100, 300, 200, 301, 400}));
  ASSERT_FALSE(t.draw.ops.empty());
  // The label's text is last because the GUI is drawn after the whole world, whatever the depths
  // there.
  EXPECT_EQ(t.draw.ops.back().type, eng::DrawOp::Type::Text);
  EXPECT_EQ(t.draw.ops.back().layer, eng::Layer::Gui);
}

// Hundreds of pieces over many cells at a few depths, the view's way and a short list's, with
// and without the shortcuts: always the deepest first, equal depths in creation order.
TEST(Drawing, ManyPiecesAtMixedDepthsDrawInOrderWithAndWithoutShortcuts) {
  for (const eng::Shortcuts mode : {eng::Shortcuts::On, eng::Shortcuts::Off}) {
    // The sizes range from a short list to a crowd. Even with 300 pieces the last x is 20 + 4 x
    // 299 = 1216, inside the 1280 view, so every piece must be drawn.
    for (const int pieces : {3, 40, 300}) {
      TestWorld t;
      t.world.set_shortcuts(mode);
      t.world.define(Kind("oPiece").sprite("sBox"));
      t.world.add_scene({"rField", 4000, 4000, {0, 0, 1280, 720}, {}, {}});
      t.world.start("rField");
      // A fixed seed gives both modes the same layout, so a difference between them comes from the
      // drawing and not from the pieces.
      eng::Rng layout(5);
      struct Made {
        double depth;
        int index;
        eng::Vec2 at;
      };
      std::vector<Made> made;
      for (int i = 0; i < pieces; ++i) {
        // Distinct positions, so that each drawn sprite tells which piece it is.
        const eng::Vec2 at{20 + 4.0 * i, layout.random_range(20, 700)};
        // With four depths to choose from, larger counts are bound to contain ties, which is where
        // creation order matters.
        const double depth = layout.choose({-3.0, 0.0, 2.0, 5.0});
        t.world.create("oPiece", at.x, at.y, depth);
        made.push_back({depth, i, at});
      }
      t.frames(1);
      // The list is in creation order and a stable sort keeps it among equals, so sorting by
      // falling depth alone yields the full expected order.
      std::stable_sort(made.begin(), made.end(),
                       [](const Made& a, const Made& b) { return a.depth > b.depth; });
      std::vector<double> want, got;
      for (const Made& m : made) want.push_back(m.at.x);
      for (const auto& op : t.draw.ops)
        if (op.type == eng::DrawOp::Type::Sprite) got.push_back(op.sprite.pos.x);
      EXPECT_EQ(got, want) << pieces << " pieces";
    }
  }
}

TEST(FrameLoop, HandlersGetTheGamesStateAsTheTypeItWasGiven) {
  struct Campaign {
    int level = 3;
  };
  struct Other {};
  TestWorld t;
  Campaign campaign;
  EXPECT_THROW((void)t.world.state<Campaign>(), std::logic_error) << "no state yet";
  // The world works on the caller's object through this pointer, so the object must outlive its
  // use by handlers. It is set before start() because the creation handler below already reads it.
  t.world.set_state(&campaign);
  int seen = 0;
  t.world.define(
      Kind("oReader").on_create([&](World& w, Entity&) { seen = ++w.state<Campaign>().level; }));
  t.world.add_scene({"rState", 1000, 1000, {}, {}, {{"oReader", 10, 10}}});
  t.world.start("rState");
  EXPECT_EQ(seen, 4);
  EXPECT_EQ(campaign.level, 4);
  // The type is checked on every request. Asking for one that was not given throws, where an
  // unchecked cast would read the object as something it is not.
  EXPECT_THROW((void)t.world.state<Other>(), std::logic_error);
}
