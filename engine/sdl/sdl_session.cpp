#include "engine/sdl/sdl_session.hpp"

#include <SDL_cpuinfo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/sdl/controller_mappings.hpp"
#include "engine/sdl/frame_present.hpp"
#include "engine/sdl/heap.hpp"
#include "engine/sdl/letterbox.hpp"
#include "engine/sdl/sdl_platform.hpp"
#include "engine/sdl/sdl_window.hpp"

namespace eng::sdl {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
constexpr double kMaxOutputScale = 3;

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error("video: " + what + ": " + SDL_GetError());
}

std::string renderer_names() {
  std::string names;
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) != 0) continue;
    names += (names.empty() ? "" : ", ") + std::string(info.name);
  }
  return names;
}

int renderer_index(const std::string& name) {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) return i;
  }
  throw std::runtime_error("video: no renderer named " + name + " (there are " + renderer_names() +
                           ")");
}

RendererPtr open_renderer(SDL_Window* window, const Options& o, bool offscreen) {
  // Vsync only where there is a display to wait for.
  const Uint32 sync = offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC;
  if (!o.renderer.empty()) {
    const Uint32 kind = o.renderer == "software" ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    RendererPtr r(SDL_CreateRenderer(window, renderer_index(o.renderer),
                                     kind | SDL_RENDERER_TARGETTEXTURE | sync));
    if (!r) fail("cannot open the " + o.renderer + " renderer");
    return r;
  }
  RendererPtr r(
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | sync));
  if (!r)
    r.reset(SDL_CreateRenderer(window, renderer_index("software"), SDL_RENDERER_TARGETTEXTURE));
  if (!r) fail("cannot open a renderer");
  return r;
}

}  // namespace

// A real window wherever a video driver starts (X11, Wayland, KMSDRM, any platform's own);
// offscreen when asked for, or when none does.
SdlSession::Libraries::Libraries(const Options& o) {
  const bool offscreen = o.offscreen;
  settle_heap();
  // SDL works out the processor's features the first time it is asked, and not safely from two
  // threads at once: a sound converted while a sprite was rasterised could find no converter.
  // Asking here, before any thread starts, settles them.
  (void)SDL_HasSSE2();
  // Touches and clicks each arrive once, as themselves.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  std::string why;
  if (!offscreen) {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (SDL_InitSubSystem(kSubsystems) != 0) why = SDL_GetError();
  }
  if (offscreen || !why.empty()) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(kSubsystems) != 0) fail("cannot start SDL");
  }
  // SDL itself falls back to its offscreen driver where no display answers.
  offscreen_ = offscreen_driver();
  if (offscreen_ && !offscreen)
    std::fprintf(stderr, "video: no display (%s); drawing offscreen\n",
                 why.empty() ? "no video driver found one" : why.c_str());
  // A machine without controller support still plays from the keyboard. The mappings come
  // before the first pump opens the controllers already plugged in.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
    add_controller_mappings({o.assets, o.data_dir});
  if (TTF_Init() != 0) {
    SDL_QuitSubSystem(kSubsystems | SDL_INIT_GAMECONTROLLER);
    fail("cannot start SDL_ttf");
  }
}

SdlSession::Libraries::~Libraries() {
  TTF_Quit();
  SDL_QuitSubSystem(kSubsystems | SDL_INIT_GAMECONTROLLER);
}

SdlSession::SdlSession(const Options& o) : libraries_(o) {
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (o.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_.reset(SDL_CreateWindow("Steelfront", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 o.width, o.height, flags));
  if (!window_) fail("cannot open the window");
  set_window_icon(window_.get(), o.assets / "icon.svg");
  renderer_ = open_renderer(window_.get(), o, libraries_.offscreen());
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  // In quarter steps, so that the frame has whole pixels.
  output_scale_ = std::clamp(std::round(letterbox(w, h, fitting_gui_width(w, h)).scale * 4) / 4,
                             1.0, kMaxOutputScale);
}

}  // namespace eng::sdl
