// Draws the game's SVG icon as a square PNG, for the desktop's icon theme.
//   icon_png ICON.svg SIZE OUT.png
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

#include "engine/sdl/sdl_window.hpp"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: icon_png ICON.svg SIZE OUT.png\n");
    return 2;
  }
  const int size = std::atoi(argv[2]);
  if (size <= 0) {
    std::fprintf(stderr, "icon_png: %s is not a size in pixels\n", argv[2]);
    return 2;
  }
  const eng::sdl::SurfacePtr image = eng::sdl::load_svg(argv[1], size);
  if (!image || IMG_SavePNG(image.get(), argv[3]) != 0) {
    std::fprintf(stderr, "icon_png: %s to %s: %s\n", argv[1], argv[3], SDL_GetError());
    return 1;
  }
  return 0;
}
