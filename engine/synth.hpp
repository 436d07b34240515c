#pragma once
// A small sound synthesiser: oscillators, noise, envelopes, filters and the shaping a sound
// bank needs. Everything is deterministic: the same calls give the same samples on every run.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace eng::synth {

using Buffer = std::vector<float>;

inline constexpr int kRate = 44100;

// The number of samples in `seconds` at kRate (never negative).
[[nodiscard]] std::size_t samples_for(double seconds);
// The frequency of a MIDI note number (69 is A4 at 440 Hz); fractions are fine.
[[nodiscard]] double midi_hz(double note);

// ---- Oscillators -------------------------------------------------------------------------

enum class Wave { sine, triangle, saw, square };

// A wave that follows a frequency per sample, so that sweeps and vibrato stay phase-continuous.
// Saw and square are band-limited (PolyBLEP) so that high notes do not alias into hiss.
[[nodiscard]] Buffer oscillator(Wave wave, std::span<const float> freq_hz);
[[nodiscard]] Buffer tone(Wave wave, double freq_hz, double seconds);
// A frequency curve moving exponentially from `from_hz` to `to_hz` over `seconds`.
[[nodiscard]] Buffer glide(double from_hz, double to_hz, double seconds);
// A frequency curve wobbling around `center_hz` by `depth` (a share, 0.01 is 1 %) at `rate_hz`.
[[nodiscard]] Buffer vibrato(double center_hz, double depth, double rate_hz, double seconds);

// ---- Noise -------------------------------------------------------------------------------

// A small local generator (xorshift32), seeded explicitly, so that sounds never draw from, or
// disturb, the game's own generator.
class Noise {
 public:
  explicit Noise(std::uint32_t seed);
  // Uniform in [-1, 1).
  float white();
  // Uniform in [0, 1).
  float unit();

 private:
  std::uint32_t state_;
};

[[nodiscard]] Buffer white_noise(double seconds, std::uint32_t seed);
// Integrated (deep, rumbling) noise, roughly in [-1, 1].
[[nodiscard]] Buffer brown_noise(double seconds, std::uint32_t seed);

// ---- Envelopes ---------------------------------------------------------------------------

struct Adsr {
  double attack_s = 0.005;
  double decay_s = 0.05;
  double sustain = 0.7;  // level held after the decay, 0 to 1
  double release_s = 0.1;
};
// Rises from 0, holds the sustain until `gate_s` (or the end of the decay, if later), then
// releases to exactly 0. Length: gate plus release.
[[nodiscard]] Buffer adsr(const Adsr& shape, double gate_s);
// A struck sound's envelope: a linear rise over `attack_s`, an exponential fall with time
// constant `tau_s`, and a short taper so that it ends at exactly 0 after `seconds`.
[[nodiscard]] Buffer percussive(double attack_s, double tau_s, double seconds);

// ---- Filters -----------------------------------------------------------------------------

enum class Pass { low, high, band };

// A second-order filter (the usual audio-cookbook biquad); `q` 0.707 is a flat low or high pass.
class Biquad {
 public:
  Biquad(Pass pass, double cutoff_hz, double q);
  // Moves the cutoff without losing the filter's state, for sweeps.
  void tune(double cutoff_hz);
  float process(float x);

 private:
  Pass pass_;
  double q_;
  double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

void filter(Buffer& x, Pass pass, double cutoff_hz, double q = 0.7071);
// A filter whose cutoff follows `cutoff_hz` per sample (the last value holds past its end).
void filter_sweep(Buffer& x, Pass pass, std::span<const float> cutoff_hz, double q = 0.7071);
// A gentle one-pole low pass (6 dB per octave), to take the edge off a bright sound.
void smooth(Buffer& x, double cutoff_hz);

// ---- Mixing and shaping ------------------------------------------------------------------

// Multiplies sample by sample; samples past the end of `envelope` are silenced.
void multiply(Buffer& x, std::span<const float> envelope);
void scale(Buffer& x, float gain);
// Adds `src` times `gain` into `dst` from sample `offset` on, growing `dst` where needed.
void mix(Buffer& dst, std::span<const float> src, std::size_t offset = 0, float gain = 1);
// Appends `seconds` of silence, room for a tail or an echo.
void extend(Buffer& x, double seconds);
// Raised-cosine fades; the first and the last sample end up at exactly 0.
void fade(Buffer& x, double in_s, double out_s);
// The shape of those fades: from 0 at sample i = 0 towards 1 at i = n.
[[nodiscard]] double fade_rise(std::size_t i, std::size_t n);
// Feedback echo in place: each repeat `delay_s` after the previous, `feedback` times as loud.
void echo(Buffer& x, double delay_s, float feedback);
// A smooth (tanh) limiter: small samples pass almost unchanged, none reaches `ceiling`.
void soft_limit(Buffer& x, float ceiling);
// Scales so that the loudest sample is exactly `peak`; silence stays silence.
void normalise(Buffer& x, float peak);
[[nodiscard]] float peak(std::span<const float> x);

// ---- Loops -------------------------------------------------------------------------------

// For a rendered piece whose notes ring past the loop's end: adds everything from sample
// `loop_length` on back onto the start, then cuts to `loop_length`, so that the loop plays on
// exactly as the continuous render would.
void wrap_tail(Buffer& x, std::size_t loop_length);
// For a continuous sound (rumble, noise) rendered longer than the loop: blends the extra
// samples into the start, so that the end runs into the start without a jump, then cuts to
// `loop_length`.
void crossfade_loop(Buffer& x, std::size_t loop_length);

}  // namespace eng::synth
