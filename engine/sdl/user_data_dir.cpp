#include "engine/sdl/user_data_dir.hpp"

#include <SDL.h>

#include <cstdio>
#include <memory>

namespace eng::sdl {

std::filesystem::path user_data_dir() {
  const std::unique_ptr<char, decltype(&SDL_free)> dir(SDL_GetPrefPath("Tarnwick", "Steelfront"),
                                                       &SDL_free);
  if (dir) return dir.get();
  std::fprintf(stderr, "storage: no folder for user data (%s); using the current folder\n",
               SDL_GetError());
  return std::filesystem::current_path();
}

}  // namespace eng::sdl
