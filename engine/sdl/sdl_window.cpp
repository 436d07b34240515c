/*
 * Moves a window in and out of desktop fullscreen and sets its icon from an SVG, reporting
 * failures on standard error.
 */
#include "engine/sdl/sdl_window.hpp"

#include <SDL_image.h>

#include <cstdio>

namespace eng::sdl {

bool is_fullscreen(SDL_Window* window) {
  // The desktop flag contains the plain fullscreen bit, so either kind counts.
  return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void set_fullscreen(SDL_Window* window, bool on) {
  if (is_fullscreen(window) == on) return;
  if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    std::fprintf(stderr, "video: cannot %s fullscreen: %s\n", on ? "go" : "leave", SDL_GetError());
}

SurfacePtr load_svg(const std::filesystem::path& svg, int size) {
  SDL_RWops* file = SDL_RWFromFile(svg.string().c_str(), "rb");
  if (!file) return nullptr;
  SurfacePtr image(IMG_LoadSizedSVG_RW(file, size, size));
  // The SVG loader leaves the stream open, so it is closed here whether or not an image came back.
  SDL_RWclose(file);
  return image;
}

void set_window_icon(SDL_Window* window, const std::filesystem::path& svg) {
  // Large enough for any taskbar; the desktop scales it down.
  constexpr int kIconPx = 128;
  const SurfacePtr icon = load_svg(svg, kIconPx);
  if (!icon) {
    std::fprintf(stderr, "video: no window icon (%s: %s)\n", svg.string().c_str(), SDL_GetError());
    return;
  }
  // SDL copies the pixels, so the surface may go on return.
  SDL_SetWindowIcon(window, icon.get());
}

}  // namespace eng::sdl
