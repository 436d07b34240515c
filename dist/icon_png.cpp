// Draws the game's SVG icon as a square PNG, for the desktop's icon theme and the web app.
//   icon_png ICON.svg SIZE OUT.png [--maskable RRGGBB]
// A maskable icon (one a phone may cut to a circle or a rounded square) has the icon drawn
// within its middle four fifths, on a square filled to the edges with the colour given.
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/sdl/sdl_window.hpp"

namespace {

// The part of a maskable icon that every mask keeps is a centred circle of 4/5 its width; the
// badge's picture lies well inside that once drawn at this share of the size.
constexpr double kMaskableShare = 0.8;

eng::sdl::SurfacePtr maskable(const char* svg, int size, Uint32 rgb) {
  const int inner = static_cast<int>(size * kMaskableShare + 0.5);
  const eng::sdl::SurfacePtr icon = eng::sdl::load_svg(svg, inner);
  if (!icon) return nullptr;
  eng::sdl::SurfacePtr square(
      SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
  if (!square) return nullptr;
  SDL_FillRect(
      square.get(), nullptr,
      SDL_MapRGBA(square->format, (rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff, 0xff));
  SDL_Rect at{(size - inner) / 2, (size - inner) / 2, inner, inner};
  if (SDL_BlitSurface(icon.get(), nullptr, square.get(), &at) != 0) return nullptr;
  return square;
}

}  // namespace

int main(int argc, char** argv) {
  const bool is_maskable = argc == 6 && std::strcmp(argv[4], "--maskable") == 0;
  if (argc != 4 && !is_maskable) {
    std::fprintf(stderr, "usage: icon_png ICON.svg SIZE OUT.png [--maskable RRGGBB]\n");
    return 2;
  }
  const int size = std::atoi(argv[2]);
  if (size <= 0) {
    std::fprintf(stderr, "icon_png: %s is not a size in pixels\n", argv[2]);
    return 2;
  }
  char* end = nullptr;
  const unsigned long rgb = is_maskable ? std::strtoul(argv[5], &end, 16) : 0;
  if (is_maskable && (std::strlen(argv[5]) != 6 || *end != '\0')) {
    std::fprintf(stderr, "icon_png: %s is not a colour RRGGBB\n", argv[5]);
    return 2;
  }
  const eng::sdl::SurfacePtr image = is_maskable ? maskable(argv[1], size, static_cast<Uint32>(rgb))
                                                 : eng::sdl::load_svg(argv[1], size);
  if (!image || IMG_SavePNG(image.get(), argv[3]) != 0) {
    std::fprintf(stderr, "icon_png: %s to %s: %s\n", argv[1], argv[3], SDL_GetError());
    return 1;
  }
  return 0;
}
