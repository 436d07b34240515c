// Window points to GUI units through the letterbox bars.
#include "engine/sdl/letterbox.hpp"

#include <gtest/gtest.h>

namespace {

using eng::Vec2;
using eng::sdl::letterbox;
using eng::sdl::window_to_gui;

struct Case {
  const char* what;
  double w, h;
  double x, y, scale;  // the frame's corner and scale
  Vec2 window, gui;    // a point and where it lands
};

class LetterboxTest : public ::testing::TestWithParam<Case> {};

TEST_P(LetterboxTest, FitsTheFrameAndMapsPointsThroughIt) {
  const Case& c = GetParam();
  const auto box = letterbox(c.w, c.h);
  EXPECT_DOUBLE_EQ(box.x, c.x);
  EXPECT_DOUBLE_EQ(box.y, c.y);
  EXPECT_DOUBLE_EQ(box.scale, c.scale);
  const Vec2 g = window_to_gui(c.window, box);
  EXPECT_NEAR(g.x, c.gui.x, 1e-9);
  EXPECT_NEAR(g.y, c.gui.y, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxTest,
    ::testing::Values(Case{"exact", 1280, 720, 0, 0, 1, {640, 360}, {640, 360}},
                      Case{"twice", 2560, 1440, 0, 0, 2, {2560, 0}, {1280, 0}},
                      // Bars left and right: 1920 x 720 holds a 1280 x 720 frame 320 in.
                      Case{"wider", 1920, 720, 320, 0, 1, {320, 720}, {0, 720}},
                      Case{"wider, in the bar", 1920, 720, 320, 0, 1, {100, 10}, {-220, 10}},
                      // Bars above and below: 640 x 720 holds a 640 x 360 frame 180 down.
                      Case{"taller", 640, 720, 0, 180, 0.5, {320, 360}, {640, 360}},
                      Case{"taller, in the bar", 640, 720, 0, 180, 0.5, {0, 700}, {0, 1040}},
                      Case{"phone", 2400, 1080, 240, 0, 1.5, {1440, 540}, {800, 360}}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(Letterbox, AWindowOfNoSizeGivesAUsableBox) {
  const auto box = letterbox(0, 0);
  EXPECT_GT(box.scale, 0);
}

}  // namespace
