#include "engine/sdl/user_data_dir.hpp"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace eng::sdl {

std::filesystem::path user_data_dir() {
  char* path = SDL_GetPrefPath("Steelfront Studio", "Steelfront");
  if (!path) throw std::runtime_error(std::string("no per-user data folder: ") + SDL_GetError());
  std::filesystem::path out(path);
  SDL_free(path);
  return out;
}

}  // namespace eng::sdl
