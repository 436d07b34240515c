#include "engine/sdl/sdl_platform.hpp"

#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

#include "engine/particles.hpp"
#include "engine/sdl/event_pump.hpp"
#include "engine/sdl/sdl_audio.hpp"
#include "engine/sdl/sdl_draw.hpp"
#include "engine/sdl/sdl_session.hpp"
#include "engine/sdl/sdl_window.hpp"

namespace eng::sdl {
namespace {

// A build without threads (the web's) makes the sounds when the audio first asks for them.
#ifdef __EMSCRIPTEN__
constexpr auto kSoundsLaunch = std::launch::deferred;
#else
constexpr auto kSoundsLaunch = std::launch::async;
#endif

}  // namespace

struct SdlPlatform::Impl {
  Impl(const Options& o, const SpriteCatalog& sprites,
       const std::function<std::vector<SoundClip>()>& make_sounds)
      : session(o),
        catalog(sprites),
        draw(session.renderer(), session.output_scale(), catalog, o.assets, o.sprite_cache),
        audio(o.silent, {}, o.assets / "sounds"),
        pump(session.window()),
        window(session.window()) {
    // Once the sprites are in: made beside them, the sounds' working memory would add to
    // theirs at the start's peak, and both keep the cores busy anyway.
    if (make_sounds && audio.open()) audio.take_later(std::async(kSoundsLaunch, make_sounds));
  }

  SdlSession session;
  SpriteCatalog catalog;
  SdlDraw draw;
  SdlAudio audio;
  ParticleEffects effects;
  EventPump pump;
  SdlWindow window;
  int pumps = 0;
};

SdlPlatform::SdlPlatform(const Options& options, const SpriteCatalog& sprites,
                         const std::function<std::vector<SoundClip>()>& make_sounds)
    : impl_(std::make_unique<Impl>(options, sprites, make_sounds)) {}

SdlPlatform::~SdlPlatform() = default;

Platform SdlPlatform::platform() {
  return {&impl_->draw, &impl_->draw, &impl_->audio, &impl_->effects, &impl_->catalog, &impl_->window};
}

namespace {

// With STEELFRONT_REPORT_FIRST_FRAME set, the second pump (the first frame has been presented
// by then) writes the steady clock's reading, for bench/start_up.sh to time the start-up by.
void report_first_frame() {
  if (!std::getenv("STEELFRONT_REPORT_FIRST_FRAME")) return;
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  std::fprintf(stderr, "first frame presented at %.6f\n",
               std::chrono::duration<double>(since).count());
}

}  // namespace

bool SdlPlatform::pump(Input& input) {
  if (++impl_->pumps == 2) report_first_frame();
  impl_->audio.take_ready_clips();
  return impl_->pump.pump(input);
}

bool SdlPlatform::screenshot(const std::filesystem::path& png) {
  const SurfacePtr frame = impl_->draw.read_frame();
  return frame && IMG_SavePNG(frame.get(), png.string().c_str()) == 0;
}

bool SdlPlatform::offscreen() const { return impl_->session.offscreen(); }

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
