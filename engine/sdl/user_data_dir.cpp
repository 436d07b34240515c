/*
 * Finds the per-user folder for saves through SDL and the sprite cache folder through environment
 * variables, each with a fallback.
 */
#include "engine/sdl/user_data_dir.hpp"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace eng::sdl {

std::filesystem::path user_data_dir() {
  // SDL allocates the returned string, so it is released with SDL_free once the path has copied
  // it.
  const std::unique_ptr<char, decltype(&SDL_free)> dir(SDL_GetPrefPath("Tarnwick", "Steelfront"),
                                                       &SDL_free);
  if (dir) return dir.get();
  std::fprintf(stderr, "storage: no folder for user data (%s); using the current folder\n",
               SDL_GetError());
  return std::filesystem::current_path();
}

std::filesystem::path default_sprite_cache() {
#ifdef __EMSCRIPTEN__
  return {};
#else
  // A variable that is set but empty counts as unset.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "steelfront" / "sprites";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".cache" / "steelfront" / "sprites";
  return {};
#endif
}

}  // namespace eng::sdl
