#include "engine/sdl/controller_mappings.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

namespace eng::sdl {
namespace {

namespace fs = std::filesystem;

// Whether SDL now maps a controller one of the file's lines names (by the GUID that starts it).
// A file whose every mapping replaces one SDL had already (its own, or an earlier file's) adds
// none, yet holds mappings.
bool maps_a_controller_named_in(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    const std::string::size_type comma = line.find(',');
    if (line.empty() || line[0] == '#' || comma == std::string::npos) continue;
    const SDL_JoystickGUID guid = SDL_JoystickGetGUIDFromString(line.substr(0, comma).c_str());
    if (char* mapping = SDL_GameControllerMappingForGUID(guid)) {
      SDL_free(mapping);
      return true;
    }
  }
  return false;
}

void add_file(const fs::path& file) {
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  if (status.type() == fs::file_type::not_found) return;
  const std::string name = file.string();
  // SDL reads a file whole, after asking its size: a folder or a pipe in its place is no file.
  if (!ec && status.type() != fs::file_type::regular) {
    std::fprintf(stderr, "controllers: cannot read %s (not a file)\n", name.c_str());
    return;
  }
  const bool empty = !ec && fs::is_empty(file, ec);
  int added = 0;
  if (!empty) {
    SDL_RWops* rw = SDL_RWFromFile(name.c_str(), "rb");
    added = rw ? SDL_GameControllerAddMappingsFromRW(rw, 1) : -1;
  }
  if (added < 0)
    std::fprintf(stderr, "controllers: cannot read %s (%s)\n", name.c_str(), SDL_GetError());
  else if (added == 0 && (empty || !maps_a_controller_named_in(file)))
    std::fprintf(stderr, "controllers: %s holds no controller mapping for %s\n", name.c_str(),
                 SDL_GetPlatform());
}

}  // namespace

void add_controller_mappings(const std::vector<fs::path>& folders) {
  std::vector<bool> was_controller(static_cast<std::size_t>(std::max(0, SDL_NumJoysticks())));
  for (std::size_t i = 0; i < was_controller.size(); ++i)
    was_controller[i] = SDL_IsGameController(static_cast<int>(i)) == SDL_TRUE;
  for (const fs::path& folder : folders)
    if (!folder.empty()) add_file(folder / kControllerMappingsFile);
  // SDL announced the controllers it knew as it started; one it knows only by these mappings
  // would otherwise wait to be plugged in again.
  for (std::size_t i = 0; i < was_controller.size(); ++i) {
    if (was_controller[i] || !SDL_IsGameController(static_cast<int>(i))) continue;
    SDL_Event e{};
    e.type = SDL_CONTROLLERDEVICEADDED;
    e.cdevice.which = static_cast<Sint32>(i);
    SDL_PushEvent(&e);
  }
}

}  // namespace eng::sdl
