#include "app/window_run.hpp"

#include <stdexcept>

#include "engine/sdl/user_data_dir.hpp"
#include "game/sounds/sound_bank.hpp"

namespace app {
namespace {

// How long one pass may spend on the work left for later (the sounds, then the sprites): a
// part of a 60 Hz frame, so that the page keeps drawing while it is done.
constexpr double kLaterSecondsPerPass = 0.006;

eng::sdl::Options sdl_options(const Options& o, const std::filesystem::path& assets,
                              const PlayerOptions& player_options) {
  eng::sdl::Options so;
  so.assets = assets;
#ifndef __EMSCRIPTEN__
  // The player's own controller mappings, beside the save (a page has no files of his).
  if (o.data_dir) so.data_dir = *o.data_dir;
#endif
  so.fullscreen = player_options.in_use.fullscreen;
  so.renderer = o.software ? "software" : "";
  so.offscreen = o.offscreen;
  so.sprite_cache = eng::sdl::default_sprite_cache();
  // A replay keeps the widths it was played at, and a width asked for holds in any window.
  if (o.view_width) so.width = *o.view_width;
  so.gui_follows_window = !o.view_width && !o.script;
  // No sound is needed before the first frame: the sounds come after the start, made on a
  // thread of their own while the title shows (or, in a page, a piece in each browser frame
  // after the first).
  so.sounds_later = true;
#ifdef __EMSCRIPTEN__
  // A page plays no sound before the first tap anyway: the title shows first, the sounds are
  // made after it, then the sprites the title does not show are rasterised, a little of each
  // in every browser frame.
  so.sprites_later = true;
#endif
  return so;
}

}  // namespace

WindowRun::WindowRun(const Options& o, const std::filesystem::path& assets,
                     const eng::SpriteCatalog& sprites, std::optional<eng::Script> script,
                     const PlayerOptions& player_options)
    : o_(o),
      so_(sdl_options(o, assets, player_options)),
      sdl_(so_, sprites, {}),
      world_(sdl_.platform()),
      services_(o.verbose),
      session_(o, assets, world_, services_, std::move(script), player_options),
      sprites_to_make_(so_.sprites_later) {
#ifdef __EMSCRIPTEN__
  sounds_in_steps_.emplace();
#else
  // The title music is made as it plays rather than held.
  sdl_.make_sounds([] { return game::make_sound_bank(game::Music::Streamed); });
#endif
}

bool WindowRun::tick() {
  if (session_.finished()) return false;
  if (!sdl_.pump(world_.input())) {
    // The window was closed: one more frame takes in the quit, so a recording ends with it.
    session_.step(false);
    return false;
  }
  // Offscreen nobody watches: run as fast as possible and draw every frame.
  due_ = sdl_.offscreen() ? 1 : pacer_.frames_due(sdl_.now());
  for (int i = 0; i < due_ && !session_.finished(); ++i) {
    session_.step(i == due_ - 1 || session_.last_allowed_frame());
  }
  // Once a frame has been shown (it is shown when this pass returns), the sounds, then the
  // sprites.
  if (world_.frame() > 0 && ++passes_since_first_frame_ > 1) make_some_later_work();
  return !session_.finished();
}

void WindowRun::make_some_later_work() {
  const double until = sdl_.now() + kLaterSecondsPerPass;
  while (sounds_in_steps_ && sdl_.now() < until) {
    if (sounds_in_steps_->step()) continue;
    sdl_.add_sounds(std::move(*sounds_in_steps_).take());
    sounds_in_steps_.reset();
  }
  while (!sounds_in_steps_ && sprites_to_make_ && sdl_.now() < until)
    sprites_to_make_ = sdl_.prepare_sprite();
}

void WindowRun::lose_attention() {
  world_.input().focus(false);
  if (!session_.finished()) session_.step(true);
}

void WindowRun::regain_attention() {
  world_.input().focus(true);
  pacer_ = eng::FramePacer{};
}

void WindowRun::wait_for_next_frame() const {
  if (due_ == 0) sdl_.sleep(pacer_.seconds_to_next());
}

void WindowRun::finish() {
  session_.finish();
  std::string why;
  if (o_.screenshot && !sdl_.screenshot(*o_.screenshot, &why))
    throw std::runtime_error("cannot write the screenshot " + o_.screenshot->string() + " (" + why +
                             ")");
}

}  // namespace app
