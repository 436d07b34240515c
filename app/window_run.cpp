#include "app/window_run.hpp"

#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "game/sounds/sound_bank.hpp"

namespace app {
namespace {

eng::sdl::Options sdl_options(const Options& o, const std::filesystem::path& assets) {
  eng::sdl::Options so;
  so.assets = assets;
  so.fullscreen = o.fullscreen;
  so.renderer = o.software ? "software" : "";
#ifndef __EMSCRIPTEN__
  // Without a display the window is drawn offscreen, which still serves screenshots.
  so.offscreen = o.offscreen || (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"));
  if (so.offscreen && !o.offscreen) std::cerr << "steelfront: no display found; drawing offscreen\n";
#endif
  return so;
}

}  // namespace

WindowRun::WindowRun(const Options& o, const std::filesystem::path& assets,
                     const eng::SpriteCatalog& sprites, std::optional<eng::Script> script)
    : o_(o),
      so_(sdl_options(o, assets)),
      sdl_(so_, sprites, game::make_sound_bank()),
      world_(sdl_.platform()),
      session_(o, assets, world_, services_, std::move(script)) {}

bool WindowRun::tick() {
  if (session_.finished()) return false;
  if (!sdl_.pump(world_.input())) {
    // The window was closed: one more frame takes in the quit, so a recording ends with it.
    session_.step(false);
    return false;
  }
  // Offscreen nobody watches: run as fast as possible and draw every frame.
  due_ = so_.offscreen ? 1 : pacer_.frames_due(sdl_.now());
  for (int i = 0; i < due_ && !session_.finished(); ++i) {
    session_.step(i == due_ - 1 || session_.last_allowed_frame());
  }
  return !session_.finished();
}

void WindowRun::wait_for_next_frame() const {
  if (due_ == 0) sdl_.sleep(pacer_.seconds_to_next());
}

void WindowRun::finish() {
  session_.finish();
  if (o_.screenshot && !sdl_.screenshot(*o_.screenshot))
    throw std::runtime_error("cannot write the screenshot " + o_.screenshot->string());
}

}  // namespace app
