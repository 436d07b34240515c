#include "engine/sdl/sdl_services.hpp"

#include <SDL.h>

#include <iostream>
#include <string>

namespace eng::sdl {

void SdlServices::open_url(std::string_view url) {
  if (url.empty()) return;
  // The browser is not waited for; a failure to start it is only worth a line.
  if (SDL_OpenURL(std::string(url).c_str()) != 0)
    std::cerr << "services: cannot open " << url << ": " << SDL_GetError() << '\n';
}

}  // namespace eng::sdl
