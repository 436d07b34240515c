// The hulls' engine loops: a lighter, whinier wheeled engine and a deep tracked one with the
// clatter of its tracks.
#include "game/sounds/recipes.hpp"
#include "game/sounds/voices.hpp"

namespace game::sounds {

using namespace eng::synth;

namespace {

// Every periodic part makes a whole number of cycles in the loop (the rev wobble once), so the
// end meets the start; the short cross-fade only has to hide the noise.
constexpr double kLoop_s = 2.0;
constexpr double kOverlap_s = 0.1;

struct Engine {
  double firing_hz;  // times kLoop_s, and half of it, must be whole numbers
  double body_cutoff_hz;
  double body_q;
  float body_gain;     // the pulses' deep end, kept under what a phone can play of the engine
  double whine_ratio;  // of the firing rate; times it, whole cycles too
  float whine_gain;
  double rumble_cutoff_hz;
  float rumble_gain;
  // What a phone can play of it: the firing pulses' harmonics around `mid_hz`, and the tick of
  // the valves between 1 and 3 kHz, once every two firings.
  double mid_hz;
  float mid_gain;
  float tick_gain;
  std::uint32_t seed;
};

constexpr Engine kWheeled{52, 1400, 1.0, 0.7f, 14, 0.25f, 250, 0.3f, 600, 2.4f, 0.3f, 4001};
constexpr Engine kTracked{31, 650, 1.4, 0.5f, 9, 0.08f, 150, 0.35f, 520, 4.0f, 0.25f, 4101};

// The valves' ticks, evenly over the loop so that it joins up.
Buffer valve_ticks(const Engine& e) {
  const std::size_t loop = samples_for(kLoop_s);
  const auto ticks = static_cast<std::size_t>(e.firing_hz * kLoop_s / 2);
  Buffer x(loop, 0.0f);
  const Buffer tick = noise_hit({Pass::band, 2100, 1.4, 0.0003, 0.003, 0.02}, e.seed + 7);
  for (std::size_t k = 0; k < ticks; ++k) mix(x, tick, k * loop / ticks, 1);
  wrap_tail(x, loop);
  return x;
}

Buffer engine_loop(const Engine& e) {
  const double seconds = kLoop_s + kOverlap_s;
  // The firing pulses: a saw with a sub-octave square, through a resonant low pass.
  Buffer f = vibrato(e.firing_hz, 0.012, 1 / kLoop_s, seconds);
  Buffer x = oscillator(Wave::saw, f);
  Buffer sub = f;
  scale(sub, 0.5f);
  mix(x, oscillator(Wave::square, sub), 0, 0.5f);
  filter(x, Pass::low, e.body_cutoff_hz, e.body_q);
  saturate(x, 0.8f);
  scale(x, e.body_gain);
  Buffer mid = oscillator(Wave::saw, f);
  filter(mid, Pass::band, e.mid_hz, 0.9);
  normalise(mid, 1);
  mix(x, mid, 0, e.mid_gain);
  Buffer whine = f;
  scale(whine, static_cast<float>(e.whine_ratio));
  mix(x, oscillator(Wave::sine, whine), 0, e.whine_gain);
  Buffer rumble = brown_noise(seconds, e.seed);
  filter(rumble, Pass::low, e.rumble_cutoff_hz);
  normalise(rumble, 1);
  mix(x, rumble, 0, e.rumble_gain);
  crossfade_loop(x, samples_for(kLoop_s));
  mix(x, valve_ticks(e), 0, e.tick_gain);
  return x;
}

// Track links hitting the sprockets, nine a second, each a little different.
Buffer track_clatter() {
  static constexpr Partial kLink[] = {{1, 1, 0.012}, {1.83, 0.6f, 0.009}, {2.9, 0.4f, 0.006}};
  constexpr std::size_t kLinks = 18;
  const std::size_t loop = samples_for(kLoop_s);
  Buffer x(loop, 0.0f);
  Noise vary(4201);
  for (std::size_t k = 0; k < kLinks; ++k) {
    Buffer clank = struck(900 + 300 * vary.unit(), kLink, 0.06);
    mix(clank, noise_hit({Pass::band, 2200, 1.5, 0.0002, 0.004, 0.03}, 4210), 0, 0.5f);
    mix(x, clank, k * loop / kLinks + samples_for(0.004 * vary.unit()),
        0.55f + 0.45f * vary.unit());
  }
  wrap_tail(x, loop);
  return x;
}

}  // namespace

Buffer wheeled_engine() { return engine_loop(kWheeled); }

Buffer tracked_engine() {
  Buffer x = engine_loop(kTracked);
  mix(x, track_clatter(), 0, 1.0f);
  return x;
}

}  // namespace game::sounds
