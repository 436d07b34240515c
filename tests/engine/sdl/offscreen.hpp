#pragma once
// The SDL back-end as the drawing tests open it: on the offscreen driver, silent, on an asset
// folder, with a renderer and a window size; and what it shows, read back from its screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>

#include "engine/sdl/sdl_platform.hpp"
#include "pixels.hpp"

namespace test {

// A renderer ("" for SDL's default accelerated one) and a window size.
struct Setup {
  const char* renderer;
  int width, height;
};

inline std::ostream& operator<<(std::ostream& os, const Setup& s) {
  return os << (*s.renderer ? s.renderer : "default") << "_" << s.width << "x" << s.height;
}

inline eng::sdl::Options offscreen_options(const std::filesystem::path& assets,
                                           const std::string& renderer = "software",
                                           int width = 1280, int height = 720) {
  eng::sdl::Options o;
  o.assets = assets;
  o.offscreen = true;
  o.silent = true;
  o.renderer = renderer;
  o.width = width;
  o.height = height;
  return o;
}

// The frames a test takes, each written to a PNG of its own in `dir` and read back.
class Screenshots {
 public:
  explicit Screenshots(std::filesystem::path dir) : dir_(std::move(dir)) {}
  Picture take(eng::sdl::SdlPlatform& sdl) {
    const auto png = dir_ / ("shot" + std::to_string(taken_++) + ".png");
    EXPECT_TRUE(sdl.screenshot(png)) << png;
    return Picture(png);
  }

 private:
  std::filesystem::path dir_;
  int taken_ = 0;
};

// A sprite of the catalogue at `pos`, as it stands.
inline eng::SpriteDraw sprite_at(const eng::SpriteCatalog& sprites, const char* name,
                                 eng::Vec2 pos) {
  eng::SpriteDraw s;
  s.sprite = sprites.id(name);
  s.pos = pos;
  return s;
}

}  // namespace test
