#include "engine/sdl/sdl_services.hpp"

#include <SDL.h>

#include <iostream>
#include <string>
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace eng::sdl {

#ifdef __EMSCRIPTEN__
// In a page: a new tab that cannot reach back into the game's page, and only for web
// addresses (a setting is not to run script in the page). The layout tool would take the
// script's pattern for C++ and break it apart.
// clang-format off
EM_JS(void, open_in_new_tab, (const char* url), {
  const address = UTF8ToString(url);
  if (!/^https?:/i.test(address)) {
    console.warn('services: not a web address: ' + address);
    return;
  }
  window.open(address, '_blank', 'noopener');
});
// clang-format on
#endif

void SdlServices::open_url(std::string_view url) {
  if (url.empty()) return;
#ifdef __EMSCRIPTEN__
  open_in_new_tab(std::string(url).c_str());
#else
  // The browser is not waited for; a failure to start it is only worth a line.
  if (SDL_OpenURL(std::string(url).c_str()) != 0)
    std::cerr << "services: cannot open " << url << ": " << SDL_GetError() << '\n';
#endif
}

}  // namespace eng::sdl
