#include "engine/sdl/sdl_platform.hpp"

#include <SDL_image.h>

#include <chrono>
#include <thread>

#include "engine/particles.hpp"
#include "engine/sdl/event_pump.hpp"
#include "engine/sdl/sdl_audio.hpp"
#include "engine/sdl/sdl_draw.hpp"
#include "engine/sdl/sdl_session.hpp"
#include "engine/sdl/sdl_window.hpp"

namespace eng::sdl {

struct SdlPlatform::Impl {
  Impl(const Options& o, const SpriteCatalog& sprites, const std::vector<SoundClip>& sounds)
      : session(o),
        catalog(sprites),
        draw(session.renderer(), session.output_scale(), catalog, o.assets),
        audio(o.silent, sounds, o.assets / "sounds"),
        pump(session.window()),
        window(session.window()) {}

  SdlSession session;
  SpriteCatalog catalog;
  SdlDraw draw;
  SdlAudio audio;
  ParticleEffects effects;
  EventPump pump;
  SdlWindow window;
};

SdlPlatform::SdlPlatform(const Options& options, const SpriteCatalog& sprites,
                         std::vector<SoundClip> sounds)
    : impl_(std::make_unique<Impl>(options, sprites, sounds)) {}

SdlPlatform::~SdlPlatform() = default;

Platform SdlPlatform::platform() {
  return {&impl_->draw, &impl_->draw, &impl_->audio, &impl_->effects, &impl_->catalog, &impl_->window};
}

bool SdlPlatform::pump(Input& input) { return impl_->pump.pump(input); }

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
