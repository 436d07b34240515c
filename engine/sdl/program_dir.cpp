/*
 * Asks SDL for the folder and frees its string with SDL_free after the path has copied it.
 */
#include "engine/sdl/program_dir.hpp"

#include <SDL.h>

#include <memory>

namespace eng::sdl {

std::optional<std::filesystem::path> program_dir() {
  const std::unique_ptr<char, decltype(&SDL_free)> dir(SDL_GetBasePath(), &SDL_free);
  if (!dir) return std::nullopt;
  return std::filesystem::path(dir.get());
}

}  // namespace eng::sdl
