#include "engine/sdl/sdl_platform.hpp"

#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

#include "engine/particles.hpp"
#include "engine/sdl/event_pump.hpp"
#include "engine/sdl/heap.hpp"
#include "engine/sdl/sdl_audio.hpp"
#include "engine/sdl/sdl_draw.hpp"
#include "engine/sdl/sdl_session.hpp"
#include "engine/sdl/sdl_window.hpp"

namespace eng::sdl {
namespace {

// A build without threads (the web's) makes the sounds when they are first looked for.
#ifdef __EMSCRIPTEN__
constexpr auto kSoundsLaunch = std::launch::deferred;
#else
constexpr auto kSoundsLaunch = std::launch::async;
#endif

}  // namespace

struct SdlPlatform::Impl {
  Impl(const Options& o, const SpriteCatalog& sprites, std::vector<SoundClip> sounds)
      : session(o),
        catalog(sprites),
        draw(session.renderer(), session.output_scale(), catalog, o.assets, !o.sprites_later,
             o.sprite_cache),
        audio(o.silent, std::move(sounds), o.assets / "sounds"),
        pump(session.window(), o.gui_follows_window),
        window(session.window(), draw, pump),
        sounds_dir(o.assets / "sounds") {
    // What rasterising the sprites freed is given back with the sounds, after the first frame.
    if (o.sounds_later) audio.await_clips();
  }

  SdlSession session;
  SpriteCatalog catalog;
  SdlDraw draw;
  SdlAudio audio;
  ParticleEffects effects;
  EventPump pump;
  SdlWindow window;
  std::filesystem::path sounds_dir;
  std::future<std::vector<SoundClip>> sounds_made;
  int pumps = 0;
};

SdlPlatform::SdlPlatform(const Options& options, const SpriteCatalog& sprites,
                         std::vector<SoundClip> sounds)
    : impl_(std::make_unique<Impl>(options, sprites, std::move(sounds))) {}

SdlPlatform::~SdlPlatform() = default;

Platform SdlPlatform::platform() {
  return {&impl_->draw,    &impl_->draw,    &impl_->audio,
          &impl_->effects, &impl_->catalog, &impl_->window};
}

namespace {

// With STEELFRONT_REPORT_FIRST_FRAME set, the second pump (the first frame has been presented
// by then) writes the steady clock's reading, for bench/window_bench.sh to time the start-up by.
void report_first_frame() {
  if (!std::getenv("STEELFRONT_REPORT_FIRST_FRAME")) return;
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  std::fprintf(stderr, "first frame presented at %.6f\n",
               std::chrono::duration<double>(since).count());
}

}  // namespace

bool SdlPlatform::pump(Input& input) {
  if (++impl_->pumps == 2) report_first_frame();
  auto& made = impl_->sounds_made;
  if (made.valid() && made.wait_for(std::chrono::seconds(0)) != std::future_status::timeout)
    add_sounds(made.get());
  return impl_->pump.pump(input);
}

bool SdlPlatform::screenshot(const std::filesystem::path& png, std::string* why) {
  const auto failed = [&](const char* what) {
    if (why) *why = std::string(what) + SDL_GetError();
    return false;
  };
  const SurfacePtr frame = impl_->draw.read_frame();
  if (!frame) return failed("cannot read the frame: ");
  SDL_RWops* out = SDL_RWFromFile(png.string().c_str(), "wb");
  if (!out) return failed("");
  // The picture is only written once the file is closed: a full disk shows there.
  const bool saved = IMG_SavePNG_RW(frame.get(), out, 0) == 0;
  const bool closed = SDL_RWclose(out) == 0;
  if (!saved || !closed) return failed("");
  return true;
}

bool SdlPlatform::offscreen() const { return impl_->session.offscreen(); }

void SdlPlatform::add_sounds(std::vector<SoundClip> sounds) {
  impl_->audio.add_clips(std::move(sounds), impl_->sounds_dir);
  // What the synthesis worked in, the clips as floats and the sprites' strips are let go.
  give_back_free_memory();
}

void SdlPlatform::make_sounds(std::function<std::vector<SoundClip>()> make) {
  impl_->audio.await_clips();
  impl_->sounds_made = std::async(kSoundsLaunch, std::move(make));
}

bool SdlPlatform::prepare_sprite() { return impl_->draw.rasterise_next_sprite(); }

double SdlPlatform::now() const {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlPlatform::sleep(double seconds) const {
  if (seconds <= 0) return;
  const double until = now() + seconds;
  // The system wakes up to a millisecond or two late: sleep short of the goal and wait out
  // the rest on the clock.
  constexpr double kWaitedOut = 0.002;
  if (seconds > kWaitedOut)
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds - kWaitedOut));
  while (now() < until) std::this_thread::yield();
}

}  // namespace eng::sdl
