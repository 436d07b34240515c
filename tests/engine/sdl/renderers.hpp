#pragma once
// The drawing tests that run once on each renderer and window size of a list: an asset folder
// of their own, the back-end's options on it, and the screenshots they take.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_assets.hpp"

namespace test {

class RendererTest : public ::testing::TestWithParam<Setup> {
 protected:
  explicit RendererTest(const std::string& name) : assets(name), screenshots(assets.dir) {}

  [[nodiscard]] eng::sdl::Options options() const { return offscreen_options(assets, GetParam()); }
  Picture shot(eng::sdl::SdlPlatform& sdl) { return screenshots.take(sdl); }
  [[nodiscard]] eng::SpriteDraw at(const char* name, eng::Vec2 pos) const {
    return sprite_at(assets.sprites, name, pos);
  }

  TestAssets assets;
  Screenshots screenshots;
};

// Each renderer at the game's own size and scaled: the software one to twice that and to a
// size it does not divide evenly.
inline const std::vector<Setup> kScaledSizes{{"software", 1280, 720},
                                             {"software", 2560, 1440},
                                             {"software", 1366, 768},
                                             {"", 1280, 720},
                                             {"", 1600, 900}};
// Each renderer at the game's own size and in windows taller and wider than it.
inline const std::vector<Setup> kWindowShapes{{"software", 1280, 720},
                                              {"software", 1000, 1000},
                                              {"software", 2560, 1440},
                                              {"", 1280, 720},
                                              {"", 1920, 800}};

}  // namespace test
