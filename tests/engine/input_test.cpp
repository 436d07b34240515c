// Keys, on-screen keys, taps and the pointer as the handlers see them.
#include <gtest/gtest.h>

#include "test_world.hpp"

using eng::Entity;
using eng::InputEvent;
using eng::Kind;
using eng::World;
using test::TestWorld;
namespace key = eng::key;

// Checks input at two levels. The first tests drive eng::Input by hand: events go in, latch()
// closes the frame, and only then are the pressed, held and released answers read, so each
// expectation follows a latch. The later ones use a TestWorld, where kinds are defined before the
// start, input is fed in and stepping frames delivers it to handlers that count or log. A last
// test covers key names and codes on their own.
TEST(Input, HeldPressedAndReleasedEdges) {
  eng::Input in;
  in.key_down(key::W);
  in.latch();
  EXPECT_TRUE(in.pressed(key::W));
  EXPECT_TRUE(in.held(key::W));
  in.key_down(key::W);  // a repeat changes nothing
  in.latch();
  EXPECT_FALSE(in.pressed(key::W));
  EXPECT_TRUE(in.held(key::W));
  in.key_up(key::W);
  in.latch();
  EXPECT_TRUE(in.released(key::W));
  EXPECT_FALSE(in.held(key::W));
  // Still the same latch as the release of W, so the general question must agree with the one
  // about the key.
  EXPECT_TRUE(in.any_released());
  // Down and up within one frame: pressed, held for that frame and released.
  in.key_down(key::Space);
  in.key_up(key::Space);
  in.latch();
  EXPECT_TRUE(in.pressed(key::Space) && in.held(key::Space) && in.released(key::Space));
  // No event arrives before this latch, yet the hold must end here: the key was already up when
  // the last frame closed.
  in.latch();
  EXPECT_FALSE(in.held(key::Space));
}

TEST(Input, FocusChangesAreEdgesAndRepeatsChangeNothing) {
  eng::Input in;
  std::vector<InputEvent> events;
  in.set_listener([&](const InputEvent& e) { events.push_back(e); });
  // With no event given, this latch shows the starting state: focused, and without a gained edge.
  in.latch();
  EXPECT_TRUE(in.has_focus());  // a window opens with the player's attention
  in.focus(true);
  in.latch();
  EXPECT_FALSE(in.focus_gained());
  // Minimised and unfocused at once: lost once.
  in.focus(false);
  in.focus(false);
  in.latch();
  EXPECT_FALSE(in.has_focus());
  EXPECT_TRUE(in.focus_lost());
  in.latch();
  EXPECT_FALSE(in.focus_lost());
  EXPECT_FALSE(in.has_focus());
  in.focus(true);
  in.latch();
  EXPECT_TRUE(in.has_focus() && in.focus_gained());
  // Back and forth within a frame: both edges show, and the last state holds.
  in.focus(false);
  // Comparing only the state at two latches would miss this pair, since it is focused at both.
  in.focus(true);
  in.latch();
  EXPECT_TRUE(in.focus_lost() && in.focus_gained() && in.has_focus());
  // The value is 0 for lost and 1 for gained. Six focus calls follow the first latch, but the
  // opening focus(true) and the second focus(false) repeat the current state, so the listener
  // hears four.
  const std::vector<InputEvent> expected{{InputEvent::Type::Focus, 0},
                                         {InputEvent::Type::Focus, 1},
                                         {InputEvent::Type::Focus, 0},
                                         {InputEvent::Type::Focus, 1}};
  EXPECT_EQ(events, expected);
}

TEST(Input, OnScreenKeysHoldLikeTheKeyboardWithSeveralFingers) {
  eng::Input in;
  std::vector<InputEvent> events;
  in.set_listener([&](const InputEvent& e) { events.push_back(e); });
  // The rectangle is left, top, right, bottom: finger 1 at (100, 500) lies within 96..192 by
  // 432..528, and finger 2 at (1100, 600) lies within the Space key.
  in.add_touch_key({96, 432, 192, 528}, key::W);
  const int fire = in.add_touch_key({1088, 528, 1184, 624}, key::Space);
  in.finger_down(1, {100, 500});
  in.finger_down(2, {1100, 600});
  in.latch();
  EXPECT_TRUE(in.held(key::W) && in.held(key::Space));
  // The keyboard's W as well: lifting the finger keeps W held.
  in.key_down(key::W);
  // W now has two holders, the finger and the keyboard, and is released only when the last one
  // lets go.
  in.finger_up(1);
  in.latch();
  EXPECT_TRUE(in.held(key::W));
  EXPECT_FALSE(in.released(key::W));
  // Sliding off the key lets go of it.
  in.finger_move(2, {700, 600});
  in.latch();
  EXPECT_TRUE(in.released(key::Space));
  // A finger resting where a key is registered later holds it from the next frame.
  in.finger_move(2, {1100, 600});
  // The finger is back on the key, but the key goes before the latch, so no press of Space is
  // reported for this frame.
  in.remove_touch_key(fire);
  in.latch();
  EXPECT_FALSE(in.held(key::Space));
  // Finger 2 was never lifted, so it needs no new finger_down to press the key that appears under
  // it.
  in.add_touch_key({1088, 528, 1184, 624}, key::Space);
  in.latch();
  EXPECT_TRUE(in.pressed(key::Space));
  // W goes down once although two sources held it, and has no Up because the keyboard still holds
  // it at the end. The second Down of Space comes from the key registered again.
  const std::vector<InputEvent> expected{{InputEvent::Type::Down, key::W},
                                         {InputEvent::Type::Down, key::Space},
                                         {InputEvent::Type::Up, key::Space},
                                         {InputEvent::Type::Down, key::Space}};
  EXPECT_EQ(events, expected);
}

TEST(Input, OnScreenKeysKeepToTheirSideOfAScreenOfAnyWidth) {
  eng::Input in;
  std::vector<InputEvent> events;
  in.set_listener([&](const InputEvent& e) { events.push_back(e); });
  const int drive = in.add_touch_key({96, 432, 192, 528}, key::W, eng::KeyAnchor::Left);
  const int fire = in.add_touch_key({1088, 528, 1184, 624}, key::Space, eng::KeyAnchor::Right);
  const int yes = in.add_touch_key({600, 400, 700, 450}, key::Y);
  // A 19.5:9 screen: 140 units more on each side of the middle 1280.
  in.resize(1560);
  in.latch();
  EXPECT_EQ(in.gui_width(), 1560);
  EXPECT_EQ(in.touch_key_area(drive), (eng::Rect{-44, 432, 52, 528}));
  EXPECT_EQ(in.touch_key_area(fire), (eng::Rect{1228, 528, 1324, 624}));
  EXPECT_EQ(in.touch_key_area(yes), (eng::Rect{600, 400, 700, 450}));
  // Where the keys stood at 1280 nothing is held; where they stand now, they are.
  in.finger_down(1, {100, 500});
  in.finger_down(2, {1100, 600});
  in.latch();
  EXPECT_FALSE(in.held(key::W) || in.held(key::Space));
  in.finger_move(1, {0, 500});
  in.finger_move(2, {1300, 600});
  in.latch();
  EXPECT_TRUE(in.held(key::W) && in.held(key::Space));
  EXPECT_TRUE(in.touch_key_held(drive) && !in.touch_key_held(yes));
  // Turned to 4:3 under resting fingers: the keys slide away from them and let go; the width
  // is told once, however often it is asked for, and kept within 4:3 to 21:9.
  in.resize(900);
  in.resize(900);
  in.latch();
  EXPECT_EQ(in.gui_width(), 960);
  EXPECT_FALSE(in.held(key::W) || in.held(key::Space));
  // At 21:9 the fire key comes back under the finger on the right.
  in.resize(2000);
  in.latch();
  EXPECT_EQ(in.gui_width(), 1680);
  EXPECT_TRUE(in.pressed(key::Space));
  const std::vector<InputEvent> expected{
      {InputEvent::Type::Width, 1560},      {InputEvent::Type::Down, key::W},
      {InputEvent::Type::Down, key::Space}, {InputEvent::Type::Width, 960},
      {InputEvent::Type::Up, key::W},       {InputEvent::Type::Up, key::Space},
      {InputEvent::Type::Width, 1680},      {InputEvent::Type::Down, key::Space}};
  EXPECT_EQ(events, expected);
}

TEST(Input, AWiderScreenShowsMoreOfTheFieldAndCentresAOneScreenScene) {
  TestWorld t;
  std::vector<double> taps;
  t.world.define(Kind("oButton").sprite("sBox").on_tap(
      [&](World& w, Entity&) { taps.push_back(w.tap_point().x); }));
  t.world.define(Kind("oScout"));
  t.world.add_scene({"rMenu", 1280, 720, {0, 0, 1280, 720}, {}, {{"oButton", 10, 100}}});
  t.world.add_scene({"rField", 4000, 2000, {0, 0, 1280, 720}, "oScout", {{"oScout", 2000, 1000}}});
  t.world.input().resize(1560);
  t.world.start("rMenu");
  t.frames(1);
  // The menu keeps its GUI units: its scene sits in the middle, the screen reaching past it.
  EXPECT_EQ(t.world.view().rect(), (eng::Rect{-140, 0, 1420, 720}));
  EXPECT_EQ(t.world.gui_screen(), (eng::Rect{-140, 0, 1420, 720}));
  EXPECT_EQ(t.world.gui_to_scene({10, 100}), (eng::Vec2{10, 100}));
  EXPECT_EQ(t.world.scene_reach(), (eng::Rect{-200, 0, 1480, 720}));
  t.world.input().tap({10, 100});
  t.frames(1);
  EXPECT_EQ(taps, (std::vector<double>{10}));
  // The field's view is as wide as the screen, about the scout, and narrows with it.
  t.world.goto_scene("rField");
  t.frames(1);
  EXPECT_EQ(t.world.view().rect(), (eng::Rect{1220, 640, 2780, 1360}));
  EXPECT_EQ(t.world.scene_to_gui({2000, 1000}), (eng::Vec2{640, 360}));
  EXPECT_EQ(t.world.scene_to_gui({1220, 640}), (eng::Vec2{-140, 0}));
  EXPECT_EQ(t.world.scene_reach(), (eng::Rect{0, 0, 4000, 2000}));
  t.world.input().resize(960);
  t.frames(1);
  EXPECT_EQ(t.world.view().rect(), (eng::Rect{1520, 640, 2480, 1360}));
  EXPECT_EQ(t.world.scene_to_gui({1520, 640}), (eng::Vec2{160, 0}));
}

TEST(Input, ACoveredTopOfTheScreenCentresTheFollowedOneInWhatShowsBelowIt) {
  TestWorld t;
  t.world.define(Kind("oScout"));
  t.world.add_scene({"rField", 4000, 2000, {0, 0, 1280, 720}, "oScout", {{"oScout", 2000, 1000}}});
  t.world.start("rField");
  Entity& scout = *t.world.first(t.world.kind("oScout"));
  t.world.cover_view_top(64);
  struct Case {
    double y, view_top;
    const char* where;
  };
  const Case cases[] = {
      {1000, 608, "mid-field: 328 clear above it and 328 below"},
      {200, 0, "near the top: the view stops at the scene's edge"},
      {1900, 1280, "near the bottom: the view stops at the scene's edge"},
  };
  for (const Case& c : cases) {
    scout.set_pos(2000, c.y);
    t.frames(1);
    EXPECT_EQ(t.world.view().y, c.view_top) << c.where;
  }
  scout.set_pos(2000, 1000);
  t.frames(1);
  EXPECT_EQ(t.world.scene_to_gui(scout.pos()).y, (64 + 720) / 2.0);
  // Another scene is seen whole again, what it follows in the middle.
  t.world.enter_scene_now("rField");
  t.frames(1);
  EXPECT_EQ(t.world.view().y, 640);
}

TEST(Input, OnScreenKeysSurviveASceneChangeAndVanishAtARestart) {
  TestWorld t;
  int w_frames = 0;
  // Being persistent, the driver made at the game start lives on in rSecond and keeps counting
  // there.
  t.world.define(
      Kind("oDriver").persistent().on_key_held(key::W, [&](World&, Entity&) { ++w_frames; }));
  t.world.on_game_start([](World& w) { w.create("oDriver", 0, 0); });
  t.start();
  t.world.input().add_touch_key({0, 0, 96, 96}, key::W);
  t.world.input().finger_down(7, {10, 10});
  t.frames(2);
  t.world.goto_scene("rSecond");
  t.frames(2);
  EXPECT_EQ(t.world.scene().name, "rSecond");
  // Two frames in each scene: the key and the finger on it both outlast the change, with no frame
  // lost.
  EXPECT_EQ(w_frames, 4);
  EXPECT_EQ(t.world.input().touch_key_count(), 1u);
  t.world.restart_game();
  t.frames(1);  // the restart happens at the end of this frame
  EXPECT_EQ(t.world.scene().name, "rFirst");
  EXPECT_EQ(t.world.input().touch_key_count(), 0u);
  // Read after the restart frame, because W may still count during that frame before the restart
  // takes effect at its end.
  const int before = w_frames;
  // Finger 7 is still down, but with its on-screen key gone it holds nothing, so the new driver
  // does not count.
  t.frames(3);
  EXPECT_EQ(w_frames, before);
  EXPECT_EQ(t.world.count(t.world.kind("oDriver")), 1);  // the game start made it afresh
}

TEST(Input, TapsReachTheShapeThroughTheCamera) {
  TestWorld t;
  std::vector<std::string> taps;
  t.world.define(Kind("oButton")
                     .sprite("sBox")
                     .on_tap([&](World& w, Entity&) {
                       // The tap point is in scene coordinates, so it reads 1100 here and not the
                       // 100 that was tapped.
                       taps.push_back("button at " + std::to_string(int(w.tap_point().x)));
                     })
                     .on_tap_anywhere([&](World&, Entity&) { taps.push_back("anywhere"); }));
  // The view's corner is at (1000, 500), so a screen point becomes a scene point by adding that
  // much.
  t.world.add_scene({"rWide", 4000, 2000, {1000, 500, 1280, 720}, {}, {{"oButton", 1100, 600}}});
  t.world.start("rWide");
  t.world.input().tap({100, 100});  // scene point (1100, 600)
  // Scene point (1500, 1000), well off the button. Both taps fall in one frame and neither may
  // swallow the other.
  t.world.input().tap({500, 500});
  t.frames(1);
  // The first tap runs the shape's handler and then the one for anywhere; the second runs only the
  // latter.
  EXPECT_EQ(taps, (std::vector<std::string>{"button at 1100", "anywhere", "anywhere"}));
  // The way back subtracts the camera's corner: (1100 - 1000, 600 - 500).
  EXPECT_EQ(t.world.scene_to_gui({1100, 600}), (eng::Vec2{100, 100}));
}

TEST(Input, ReleaseHandlersRunOnTheFrameTheKeyComesUp) {
  TestWorld t;
  t.world.define(Kind("oVehicle")
                     .on_key_released(key::W, t.note("group: W up"))
                     .on_key_released(key::S, t.note("S up")));
  // A member's own rule with a key replaces the group's; the rest it inherits.
  t.world.define(Kind("oJeep")
                     .parent("oVehicle")
                     .on_key_released(key::W, t.note("jeep: W up"))
                     .on_any_key_released(t.note("any up")));
  t.start();
  t.world.create("oJeep", 0, 0);
  t.world.input().key_down(key::W);
  t.world.input().key_down(key::S);
  t.frames(2);
  EXPECT_TRUE(t.log.empty()) << "nothing while the keys are down";
  // S stays down, which must not keep the release of W or the any-key rule from firing.
  t.world.input().key_up(key::W);
  t.frames(1);
  EXPECT_EQ(t.log, (std::vector<std::string>{"jeep: W up", "any up"}));
  t.log.clear();
  t.frames(1);
  EXPECT_TRUE(t.log.empty()) << "once, on the frame it comes up";
  t.world.input().key_up(key::S);
  t.frames(1);
  // S has no rule in oJeep, so the parent's runs, followed by the member's own any-key rule.
  EXPECT_EQ(t.log, (std::vector<std::string>{"S up", "any up"}));
}

TEST(Input, ThePointerEntersAndLeavesAShapeOnceEachTimeThroughTheCamera) {
  TestWorld t;
  t.world.define(Kind("oButton")
                     .sprite("sBox")
                     .on_pointer_enter(t.note("enter"))
                     .on_pointer_leave(t.note("leave")));
  t.world.add_scene({"rWide", 4000, 2000, {1000, 500, 1280, 720}, {}, {{"oButton", 1100, 600}}});
  t.world.start("rWide");
  t.frames(1);
  EXPECT_TRUE(t.log.empty()) << "no pointer yet";
  t.world.input().point({100, 100});  // scene point (1100, 600): on the button
  t.frames(1);
  // Scene point (1110, 610), ten pixels from the button's centre each way. Moving within the shape
  // must not enter it again.
  t.world.input().point({110, 110});  // still on it
  t.frames(2);
  EXPECT_EQ(t.log, (std::vector<std::string>{"enter"}));
  // Scene point (1300, 800), off the button. The second frame shows that leaving is not repeated.
  t.world.input().point({300, 300});
  t.frames(2);
  EXPECT_EQ(t.log, (std::vector<std::string>{"enter", "leave"}));
}

TEST(Keys, NamesAndCodes) {
  const std::vector<std::pair<std::string, int>> table{
      {"W", 87},        {"w", 87}, {"Space", 32}, {"Left", 37}, {"Right", 39}, {"Esc", 27},
      {"Backspace", 8}, {"Q", 81}, {"84", 84},    {"Y", 89},    {"N", 78}};
  for (const auto& [name, code] : table) {
    EXPECT_EQ(eng::key_from_name(name), code) << name;
  }
  EXPECT_EQ(eng::key_from_name("Jump"), std::nullopt);
  EXPECT_EQ(eng::key_from_name("999"), std::nullopt);
  EXPECT_EQ(eng::key_name(32), "Space");
  EXPECT_EQ(eng::key_from_name("5"), '5') << "a digit names its key";
  EXPECT_EQ(eng::key_from_name("button:dpup"), eng::key::ButtonUp);
  EXPECT_EQ(eng::key_from_name("button:nope"), std::nullopt);
  // Every code's name reads back as that code, a digit's key and a code of one digit alike.
  for (int code = 1; code < eng::key::kCount; ++code)
    EXPECT_EQ(eng::key_from_name(eng::key_name(code)), code) << eng::key_name(code);
}
