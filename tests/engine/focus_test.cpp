// The focus: the keyboard's and the controller's way over a screen's buttons. It moves to the
// nearest button in the direction asked, wraps round a row or a column, goes through the
// buttons in reading order with Tab, never rests on what cannot be tapped, and presses the
// focused button as a tap on it would.
#include "engine/focus.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/dump.hpp"
#include "test_world.hpp"

using eng::Entity;
using eng::FocusMove;
using eng::Kind;
using eng::Rect;
using eng::World;
using test::TestWorld;
namespace key = eng::key;

namespace {

Rect at(double x, double y) { return {x - 40, y - 20, x + 40, y + 20}; }

// Two rows of three, and one button alone below the middle.
//   0 1 2
//   3 4 5
//     6
const std::vector<Rect> kGrid = {at(100, 100), at(300, 100), at(500, 100), at(100, 200),
                                 at(300, 200), at(500, 200), at(320, 400)};

TEST(FocusStep, MovesToTheNearestButtonThatWayAndWrapsRoundItsRowOrColumn) {
  struct Case {
    std::size_t from;
    FocusMove move;
    std::size_t to;
  };
  const Case cases[] = {
      {0, FocusMove::Right, 1}, {1, FocusMove::Right, 2}, {2, FocusMove::Right, 0},  // wraps
      {0, FocusMove::Left, 2},  {0, FocusMove::Down, 3},  {1, FocusMove::Down, 4},
      {4, FocusMove::Down, 6},  {6, FocusMove::Up, 4},    {6, FocusMove::Down, 1},  // wraps
      {3, FocusMove::Up, 0},    {5, FocusMove::Left, 4},  {6, FocusMove::Left, 3},
      {6, FocusMove::Right, 5},
  };
  for (const Case& c : cases)
    EXPECT_EQ(eng::focus_step(kGrid, c.from, c.move), c.to)
        << "from " << c.from << " move " << static_cast<int>(c.move);
  EXPECT_FALSE(eng::focus_step({at(1, 1)}, 0, FocusMove::Right)) << "alone: nowhere to go";
  // A small button nearer but off the row loses to the next one in the row.
  const std::vector<Rect> row_and_arrow = {at(100, 300), {180, 240, 210, 270}, at(450, 300)};
  EXPECT_EQ(eng::focus_step(row_and_arrow, 0, FocusMove::Right), 2u);
}

TEST(FocusStep, ReadingOrderIsRowsFromTheTopLeftToRight) {
  std::vector<Rect> shuffled = {kGrid[5], kGrid[0], kGrid[6], kGrid[3],
                                kGrid[1], kGrid[4], kGrid[2]};
  // A button a little lower than its neighbours still reads in their row.
  shuffled[4] = shuffled[4].translated(0, 8);
  const std::vector<std::size_t> order = eng::reading_order(shuffled);
  std::vector<Rect> read;
  for (std::size_t i : order) read.push_back(shuffled[i]);
  std::vector<Rect> expected = kGrid;
  expected[1] = expected[1].translated(0, 8);
  EXPECT_EQ(read, expected);
}

// Bound codes steer it, as the game binds them.
constexpr int kUp = key::kFirstBound, kDown = kUp + 1, kLeft = kUp + 2, kRight = kUp + 3,
              kPress = kUp + 4;

struct FocusFixture : ::testing::Test {
  TestWorld t;
  std::vector<std::string> pressed;
  int slider = 0, fired = 0;
  void SetUp() override {
    World& w = t.world;
    w.input().bind(kUp, {key::Up});
    w.input().bind(kDown, {key::Down});
    w.input().bind(kLeft, {key::Left});
    w.input().bind(kRight, {key::Right});
    w.input().bind(kPress, {key::Enter, key::ButtonA});
    w.set_navigation({kUp, kDown, kLeft, kRight, key::Tab, key::Shift, kPress});
    // A button is anything tappable; it knows itself by where it stands.
    w.define(Kind("oButton").sprite("sWide").on_tap([this](World&, Entity& e) {
      pressed.push_back("button at " + std::to_string(static_cast<int>(e.x())));
    }));
    // A screen drawing its own two buttons, the second its first focus, and a slider.
    w.define(Kind("oPanel")
                 .on_focus([this](World&, Entity&, std::vector<eng::FocusButton>& out) {
                   out.push_back({at(600, 500), 0});
                   out.push_back({at(800, 500), 1, true,
                                  [this](World&, Entity&) { pressed.push_back("panel OK"); }});
                   eng::FocusButton volume{at(700, 600), 2};
                   volume.adjust = [this](World&, Entity&, int step) { slider += step; };
                   out.push_back(volume);
                 })
                 .on_tap_anywhere([this](World& ww, Entity&) {
                   if (at(600, 500).contains(ww.tap_point_gui())) pressed.push_back("panel 0");
                 }));
    w.define(Kind("oGun").on_key_held(kPress, [this](World&, Entity&) { ++fired; }));
    t.start();
  }
  void press(int code) {
    t.world.input().key_down(code);
    t.frames(1);
    t.world.input().key_up(code);
    t.frames(1);
  }
  // The focused button's owner's x, and which of its buttons.
  std::pair<double, int> focus() {
    const auto& f = t.world.focus();
    if (!f) return {-1, -1};
    return {t.world.get(f->owner)->x(), f->id};
  }
};

TEST_F(FocusFixture, ArrowsAndTabGoOnlyToButtonsThatCanBeTapped) {
  World& w = t.world;
  for (double x : {100.0, 300.0, 500.0}) w.create("oButton", x, 100);
  w.create("oButton", 300, 200);
  w.create("oButton", 700, 200).visible = false;
  w.deactivate(w.create("oButton", 900, 200));
  w.create("oButton", 2000, 200);  // outside the screen
  t.frames(1);
  EXPECT_EQ(focus(), std::pair(100.0, 0)) << "the first in reading order";
  press(key::Right);
  press(key::Right);
  EXPECT_EQ(focus().first, 500);
  press(key::Right);
  EXPECT_EQ(focus().first, 100) << "round the row";
  press(key::Down);
  EXPECT_EQ(focus().first, 300) << "the nearest below";
  std::set<double> visited;
  for (int i = 0; i < 8; ++i) {
    press(key::Tab);
    visited.insert(focus().first);
  }
  EXPECT_EQ(visited, (std::set<double>{100, 300, 500}));
  const double now = focus().first;
  w.input().key_down(key::Shift);
  press(key::Tab);
  press(key::Tab);
  press(key::Tab);
  w.input().key_up(key::Shift);
  press(key::Tab);
  press(key::Tab);
  press(key::Tab);
  EXPECT_EQ(focus().first, now) << "Shift+Tab goes back the way Tab came";
}

TEST_F(FocusFixture, PressingTapsTheFocusedButtonOnceAndTheKeyDoesNothingElseWhileDown) {
  World& w = t.world;
  w.create("oButton", 100, 100);
  w.create("oButton", 300, 100);
  t.frames(1);
  press(key::Right);
  w.create("oGun", 0, 0);
  w.input().key_down(key::Enter);
  t.frames(5);
  EXPECT_EQ(pressed, (std::vector<std::string>{"button at 300"}));
  EXPECT_EQ(fired, 0) << "the key that pressed the button fires nothing while it stays down";
  w.input().key_up(key::Enter);
  t.frames(1);
  press(key::ButtonA);
  EXPECT_EQ(pressed.size(), 2u) << "A presses it as Enter does";
}

TEST_F(FocusFixture, AScreenOverOthersTakesTheFocusAndGivesItBackWhenItCloses) {
  World& w = t.world;
  w.create("oButton", 100, 100);
  w.create("oButton", 300, 100);
  t.frames(1);
  press(key::Right);
  Entity& panel = w.create("oPanel", 0, 0);
  w.open_overlay(panel);
  t.frames(1);
  EXPECT_EQ(focus(), std::pair(0.0, 1)) << "the panel's own first focus";
  press(key::Enter);
  press(key::Left);
  press(key::Enter);
  EXPECT_EQ(pressed, (std::vector<std::string>{"panel OK", "panel 0"}));
  press(key::Down);
  EXPECT_EQ(focus().second, 2);
  press(key::Left);
  press(key::Left);
  press(key::Right);
  EXPECT_EQ(slider, -1) << "Left and Right move the slider";
  EXPECT_EQ(focus().second, 2) << "and not the focus";
  const nlohmann::json dump = eng::dump_world(w);
  EXPECT_EQ(dump["focus"]["kind"], "oPanel");
  EXPECT_EQ(dump["focus"]["button"], 2);
  w.remove(panel);
  t.frames(1);
  EXPECT_EQ(focus(), std::pair(300.0, 0)) << "back on the button it left";
  w.for_each_entity([&](Entity& e) { w.remove(e); });
  t.frames(1);
  EXPECT_TRUE(eng::dump_world(w)["focus"].is_null());
}

TEST(InputSwallow, ASwallowedKeyHoldsNothingUntilLetGoThenWorksAgain) {
  eng::Input in;
  constexpr int kFire = key::kFirstBound;
  in.bind(kFire, {key::Space, key::ButtonA});
  in.key_down(key::Space);
  in.latch();
  ASSERT_TRUE(in.pressed(kFire));
  in.swallow(kFire);
  EXPECT_FALSE(in.held(kFire));
  EXPECT_FALSE(in.held(key::Space));
  in.key_down(key::ButtonA);  // another source still works
  in.latch();
  EXPECT_TRUE(in.pressed(kFire));
  in.key_up(key::ButtonA);
  in.latch();
  EXPECT_FALSE(in.held(kFire)) << "Space is still down, but swallowed";
  in.key_up(key::Space);
  in.latch();
  in.key_down(key::Space);
  in.latch();
  EXPECT_TRUE(in.pressed(kFire) && in.held(kFire)) << "let go, it is a key again";
}

}  // namespace
