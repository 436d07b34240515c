// The game on screens of every landscape shape, read back from the SDL back-end's screenshots
// on the offscreen driver: no bars from 4:3 to 21:9, the battle's keys in the screen's corners
// and its HUD along the top, the menus' middle 1280 units the same on every screen, and a
// window resized in battle taking its new shape.
#include <gtest/gtest.h>

#include <algorithm>

#include "../screen_fixture.hpp"
#include "game/state/controls.hpp"

namespace {

using test::Picture;
using test::Pixel;
using test::Screen;

double brightness(const Picture& p, int left, int top, int right, int bottom) {
  double sum = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      const Pixel c = p.at(x, y);
      sum += c.r + c.g + c.b;
    }
  return sum / ((right - left) * (bottom - top) * 3);
}

// What a battle shows in a window of this shape: a frame of the window's own shape, the
// field reaching both edges, the HUD along the top and the keys in the corners.
void expect_battle_fills(Screen& s, int gui_w) {
  const Picture p = s.shot();
  ASSERT_TRUE(p.loaded());
  ASSERT_EQ(p.width(), gui_w);
  ASSERT_EQ(p.height(), 720);
  EXPECT_EQ(s.world->view().w, gui_w) << "the camera's view widens with the screen";
  for (const int x : {0, gui_w / 2, gui_w - 200})
    EXPECT_GT(brightness(p, x, 200, x + 40, 400), 20) << "the field at x " << x << " is not a bar";
  // The HUD's texts spread along the top, from the left edge to past two thirds of the width.
  double left = 1e9, right = -1e9;
  for (const eng::DrawnText& t : s.world->drawn_texts())
    if (t.layer == eng::Layer::Gui && t.box.bottom <= 64) {
      left = std::min(left, t.box.left);
      right = std::max(right, t.box.right);
    }
  const eng::Rect screen = s.world->gui_screen();
  EXPECT_LT(left, screen.left + 24);
  EXPECT_GT(right, screen.left + gui_w * 2 / 3.0);
  EXPECT_GT(brightness(p, gui_w - 40, 200, gui_w, 400), 20) << "the field reaches the right edge";
  // The left pad's turn key in the bottom-left corner, the hatch key in the bottom-right one.
  using game::act, game::Action;
  EXPECT_TRUE(s.holds({48, 576}, act(Action::TurnLeft)));
  EXPECT_TRUE(s.holds({gui_w - 48.0, 672}, act(Action::Hatch)));
  EXPECT_TRUE(s.holds({gui_w - 40.0, 30}, act(Action::Pause))) << "the pause key in the top right";
}

struct Shape {
  const char* name;
  int width, height, gui_w;
};

class ScreenShapeTest : public ::testing::TestWithParam<Shape> {};

TEST_P(ScreenShapeTest, ABattleFillsTheScreenWithKeysInItsCorners) {
  const Shape& shape = GetParam();
  Screen s("shape", shape.width, shape.height);
  s.enter_battle();
  s.frames(3);
  expect_battle_fills(s, shape.gui_w);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapeTest,
                         ::testing::Values(Shape{"four_to_three", 960, 720, 960},
                                           Shape{"sixteen_to_nine", 1280, 720, 1280},
                                           Shape{"phone", 1560, 720, 1560}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenShape, AWindowResizedInBattleTakesItsNewShape) {
  Screen s("resized", 1280, 720);
  s.enter_battle();
  s.frames(3);
  expect_battle_fills(s, 1280);
  for (const auto& [w, gui_w] : {std::pair{1560, 1560}, std::pair{960, 960}}) {
    // The offscreen driver's one window, the newest.
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; id < 64; ++id)
      if (SDL_Window* found = SDL_GetWindowFromID(id)) window = found;
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, w, 720);
    s.frames(2);
    expect_battle_fills(s, gui_w);
  }
}

// The title and the market keep their middle 1280 units as they stand on a 16:9 screen; the
// title's forest reaches the edges of a wider one.
// On a 4:3 screen a menu shows whole, its 1280 units letterboxed, and its taps land where
// they show; the battle behind it fills the screen (above).
TEST(ScreenShape, AMenuOnAFourToThreeScreenShowsWhole) {
  Screen s("menu43", 960, 720);
  s.world->enter_scene_now("rTitle");
  s.frames(3);
  const Picture p = s.shot();
  ASSERT_TRUE(p.loaded());
  EXPECT_EQ(p.width(), 1280);
  EXPECT_EQ(s.world->gui_screen(), (eng::Rect{0, 0, 1280, 720}));
  // START, at the left of the middle 1280 units, still takes the player on.
  s.tap({336, 544});
  s.frames(2);
  EXPECT_EQ(s.world->scene().name, "rBuy");
}

TEST(ScreenShape, TheMenusMiddleIsTheSameOnEveryScreen) {
  for (const char* scene : {"rTitle", "rBuy"}) {
    Screen narrow("menu16", 1280, 720), wide("menu19", 1560, 720);
    for (Screen* s : {&narrow, &wide}) {
      s->world->enter_scene_now(scene);
      s->frames(40);
    }
    const Picture a = narrow.shot(), b = wide.shot();
    ASSERT_TRUE(a.loaded() && b.loaded());
    ASSERT_EQ(b.width(), 1560);
    int differing = 0;
    for (int y = 0; y < 720; y += 2)
      for (int x = 0; x < 1280; x += 2)
        differing += test::near(a.at(x, y), b.at(x + 140, y), 12) ? 0 : 1;
    EXPECT_LT(differing, 640 * 360 / 200) << scene;
    if (std::string(scene) == "rTitle") {
      // Forest beside the middle, not the bare ground colour where nothing is drawn.
      const Pixel bare{46, 54, 30};
      for (const int left : {0, 1420}) {
        int bare_pixels = 0;
        for (int y = 0; y < 720; y += 4)
          for (int x = left; x < left + 140; x += 4) bare_pixels += test::near(b.at(x, y), bare, 6);
        EXPECT_LT(bare_pixels, 35 * 180 / 20) << "beside the middle from x " << left;
      }
    }
  }
}

}  // namespace
