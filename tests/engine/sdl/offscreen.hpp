#pragma once
// The SDL back-end as the drawing tests open it: on the offscreen driver, silent, with a test
// asset folder and a renderer and window size of the test's setup.
#include "engine/sdl/sdl_platform.hpp"
#include "test_assets.hpp"

namespace test {

inline eng::sdl::Options offscreen_options(const TestAssets& assets, const Setup& setup) {
  eng::sdl::Options o;
  o.assets = assets.dir;
  o.offscreen = true;
  o.silent = true;
  o.renderer = setup.renderer;
  o.width = setup.width;
  o.height = setup.height;
  return o;
}

}  // namespace test
