/*
 * Loads a PNG into one fixed 32-bit format, so that tests can read colours by position and compare
 * them channel by channel. A picture that failed to load holds no surface, so loaded() has to be
 * checked before its size or pixels are read.
 */
#pragma once
// Reading back what was drawn: a PNG as pixels, and colour comparisons with some slack for
// filtering.
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "engine/color.hpp"
#include "engine/sdl/sdl_handles.hpp"

namespace test {

struct Pixel {
  int r = 0, g = 0, b = 0;
  friend std::ostream& operator<<(std::ostream& os, const Pixel& p) {
    return os << "(" << p.r << ", " << p.g << ", " << p.b << ")";
  }
};

class Picture {
 public:
  explicit Picture(const std::filesystem::path& png) {
    const eng::sdl::SurfacePtr loaded(IMG_Load(png.string().c_str()));
    // Converting to ARGB8888 is what makes the shifts in at() right whatever format the PNG had.
    if (loaded) surface_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }
  [[nodiscard]] bool loaded() const { return surface_ != nullptr; }
  [[nodiscard]] int width() const { return surface_->w; }
  [[nodiscard]] int height() const { return surface_->h; }
  // Coordinates are not range-checked. The pitch counts bytes, so the row is found before the cast
  // to 32-bit pixels. 0xFFFF0000 reads as (255, 0, 0), and alpha is dropped.
  [[nodiscard]] Pixel at(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint32 v = reinterpret_cast<const Uint32*>(row)[x];
    return {static_cast<int>((v >> 16) & 255), static_cast<int>((v >> 8) & 255),
            static_cast<int>(v & 255)};
  }
  // Whether any pixel of the box is within `slack` of `c`.
  [[nodiscard]] bool any_in(int left, int top, int right, int bottom, Pixel c, int slack) const;

 private:
  eng::sdl::SurfacePtr surface_;
};

inline bool near(Pixel a, Pixel b, int slack = 10) {
  return std::abs(a.r - b.r) <= slack && std::abs(a.g - b.g) <= slack &&
         std::abs(a.b - b.b) <= slack;
}

// Right and bottom are exclusive, so an empty box gives false.
inline bool Picture::any_in(int left, int top, int right, int bottom, Pixel c, int slack) const {
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (near(at(x, y), c, slack)) return true;
  return false;
}

inline Pixel pixel(eng::Color c) { return {c.r, c.g, c.b}; }

}  // namespace test
