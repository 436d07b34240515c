// The GUI's width a window's shape gives, and window points to GUI units through the
// letterbox bars.
#include "engine/sdl/letterbox.hpp"

#include <gtest/gtest.h>

namespace {

using eng::Vec2;
using eng::sdl::fitting_gui_width;
using eng::sdl::letterbox;
using eng::sdl::window_to_gui;

struct Case {
  const char* what;
  double w, h;
  double gui_w;        // the GUI's width in that window
  double x, y, scale;  // the frame's corner and scale
  Vec2 window, gui;    // a point and where it lands
};

class LetterboxTest : public ::testing::TestWithParam<Case> {};

TEST_P(LetterboxTest, FitsTheFrameAndMapsPointsThroughIt) {
  const Case& c = GetParam();
  EXPECT_EQ(fitting_gui_width(c.w, c.h), c.gui_w);
  const auto box = letterbox(c.w, c.h, c.gui_w);
  EXPECT_DOUBLE_EQ(box.x, c.x);
  EXPECT_DOUBLE_EQ(box.y, c.y);
  EXPECT_DOUBLE_EQ(box.scale, c.scale);
  const Vec2 g = window_to_gui(c.window, box);
  EXPECT_NEAR(g.x, c.gui.x, 1e-9);
  EXPECT_NEAR(g.y, c.gui.y, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxTest,
    ::testing::Values(
        Case{"exact", 1280, 720, 1280, 0, 0, 1, {640, 360}, {640, 360}},
        Case{"twice", 2560, 1440, 1280, 0, 0, 2, {2560, 0}, {1280, 0}},
        // 19.5:9 and 4:3 are filled: the middle 1280 units keep their place, the
        // rest reaches past them on both sides.
        Case{"19.5 to 9", 1560, 720, 1560, 0, 0, 1, {0, 0}, {-140, 0}},
        Case{"19.5 to 9, right edge", 1560, 720, 1560, 0, 0, 1, {1560, 720}, {1420, 720}},
        Case{"4 to 3", 960, 720, 960, 0, 0, 1, {0, 0}, {160, 0}},
        Case{"phone", 2400, 1080, 1600, 0, 0, 1.5, {1200, 540}, {640, 360}},
        // Past 21:9, bars left and right: 2560 x 720 holds a 1680 x 720 frame
        // 440 in.
        Case{"wider", 2560, 720, 1680, 440, 0, 1, {440, 720}, {-200, 720}},
        Case{"wider, in the bar", 2560, 720, 1680, 440, 0, 1, {100, 10}, {-540, 10}},
        // Past 4:3, bars above and below: 640 x 720 holds a 640 x 480 frame 120
        // down.
        Case{"taller", 640, 720, 960, 0, 120, 2.0 / 3, {320, 360}, {640, 360}},
        Case{"taller, in the bar", 640, 720, 960, 0, 120, 2.0 / 3, {0, 700}, {160, 870}}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(Letterbox, AWindowOfNoSizeGivesAUsableBox) {
  EXPECT_EQ(fitting_gui_width(0, 0), 1280);
  const auto box = letterbox(0, 0, 1280);
  EXPECT_GT(box.scale, 0);
}

}  // namespace
