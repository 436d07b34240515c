/*
 * Builds sounds as plain buffers of float samples at kRate. A frequency curve, constant, gliding
 * or wobbling, drives an oscillator, or a seeded generator supplies noise; envelopes, filters and
 * echoes then reshape the buffer in place, and mixing adds buffers together. The loop functions
 * come last, as they cut a render that runs past the loop down to its length. Calls share nothing
 * but a constant sine table, so each result depends on the arguments alone.
 */
#include "engine/synth.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace eng::synth {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// The PolyBLEP correction that rounds off a wave's jump at phase 0, `dt` being the phase step.
double blep(double t, double dt) {
  // Just after the jump the correction climbs from -1 to 0: with dt 0.1 and t 0.05 it is 0.5 + 0.5
  // - 0.25 - 1 = -0.25. A dt of 0 enters neither branch, so nothing is divided by zero.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  // Just before the jump it grows from 0 towards 1, the mirror image of the part above.
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

// Phases stay in [0, 1): steps are at most half a cycle, so one subtraction wraps them.
double wrap_phase(double t) { return t >= 1 ? t - 1 : t; }

// sin(2 pi t) for t in [0, 1) from a table, linearly interpolated: within 3e-7 of std::sin and
// several times faster, which the long title tune needs.
double sine_at(double t) {
  constexpr std::size_t kSize = 4096;
  static const std::vector<double> table = [] {
    // The extra entry lets the last interval, i = 4095, read table[i + 1]. A t of 1 would read
    // beyond it, so callers must wrap the phase first.
    std::vector<double> v(kSize + 1);
    for (std::size_t i = 0; i <= kSize; ++i)
      v[i] = std::sin(kTwoPi * static_cast<double>(i) / kSize);
    return v;
  }();
  const double x = t * kSize;
  const auto i = static_cast<std::size_t>(x);
  return table[i] + (x - static_cast<double>(i)) * (table[i + 1] - table[i]);
}

template <Wave W>
double wave_at(double t, double dt) {
  if constexpr (W == Wave::sine) {
    return sine_at(t);
  } else if constexpr (W == Wave::triangle) {
    return t < 0.25 ? 4 * t : t < 0.75 ? 2 - 4 * t : 4 * t - 4;
  } else if constexpr (W == Wave::saw) {
    // Shifted by half a cycle so that it starts at 0 like the sine.
    const double s = wrap_phase(t + 0.5);
    // The jump comes where s wraps, half a cycle into t, and goes down, so the correction is taken
    // at s and subtracted.
    return 2 * s - 1 - blep(s, dt);
  } else {
    // Two jumps a cycle: up at phase 0, where the correction is added, and down at one half, where
    // it is subtracted.
    return (t < 0.5 ? 1.0 : -1.0) + blep(t, dt) - blep(wrap_phase(t + 0.5), dt);
  }
}

template <Wave W>
Buffer run(std::span<const float> freq_hz) {
  Buffer out(freq_hz.size());
  double t = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    // The upper bound is what lets wrap_phase get by with one subtraction: above 22050 Hz the step
    // stays at half a cycle. A negative frequency holds the phase still.
    const double dt = std::clamp(static_cast<double>(freq_hz[i]) / kRate, 0.0, 0.5);
    out[i] = static_cast<float>(wave_at<W>(t, dt));
    t = wrap_phase(t + dt);
  }
  return out;
}

}  // namespace

double fade_rise(std::size_t i, std::size_t n) {
  return 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(n));
}

std::size_t samples_for(double seconds) {
  // Rounds to the nearest sample, so a tiny positive length can still give none: 0.00001 s is 0.44
  // samples, hence 0.
  return seconds <= 0 ? 0 : static_cast<std::size_t>(std::llround(seconds * kRate));
}

double midi_hz(double note) { return 440.0 * std::exp2((note - 69.0) / 12.0); }

// ---- Oscillators -------------------------------------------------------------------------

Buffer oscillator(Wave wave, std::span<const float> freq_hz) {
  switch (wave) {
    case Wave::sine:
      return run<Wave::sine>(freq_hz);
    case Wave::triangle:
      return run<Wave::triangle>(freq_hz);
    case Wave::saw:
      return run<Wave::saw>(freq_hz);
    case Wave::square:
      return run<Wave::square>(freq_hz);
  }
  return {};
}

Buffer tone(Wave wave, double freq_hz, double seconds) {
  return oscillator(wave, Buffer(samples_for(seconds), static_cast<float>(freq_hz)));
}

Buffer glide(double from_hz, double to_hz, double seconds) {
  Buffer f(samples_for(seconds));
  // Counts steps, not samples, so that the last sample lands on to_hz: 440 to 880 Hz in three
  // samples gives 440, about 622, 880. The 1.0 avoids dividing by zero for shorter curves.
  const double last = f.size() > 1 ? static_cast<double>(f.size() - 1) : 1.0;
  // The ratio needs both frequencies above zero.
  const double step = std::pow(to_hz / from_hz, 1 / last);
  double hz = from_hz;
  for (float& v : f) {
    v = static_cast<float>(hz);
    hz *= step;
  }
  return f;
}

Buffer vibrato(double center_hz, double depth, double rate_hz, double seconds) {
  Buffer f(samples_for(seconds));
  for (std::size_t i = 0; i < f.size(); ++i) {
    // Worked out from the index rather than summed, so rounding errors do not pile up; only the
    // fraction of a cycle goes to sine_at.
    const double cycles = rate_hz * static_cast<double>(i) / kRate;
    f[i] = static_cast<float>(center_hz * (1 + depth * sine_at(cycles - std::floor(cycles))));
  }
  return f;
}

// ---- Noise -------------------------------------------------------------------------------

Noise::Noise(std::uint32_t seed) : state_(seed * 0x9E3779B1u + 0x6D2B79F5u) {
  // Zero is the one state xorshift cannot leave: every later number would be 0 too.
  if (state_ == 0) state_ = 1;
}

float Noise::unit() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // A float holds 24 bits exactly, so the top 24 convert without rounding and the result cannot
  // reach 1.
  return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
}

float Noise::white() { return unit() * 2 - 1; }

Buffer white_noise(double seconds, std::uint32_t seed) {
  Noise noise(seed);
  Buffer out(samples_for(seconds));
  for (float& s : out) s = noise.white();
  return out;
}

Buffer brown_noise(double seconds, std::uint32_t seed) {
  // A leaky integrator: the leak keeps it from drifting away, the input scale keeps it near
  // unit range (about 0.23 RMS).
  Noise noise(seed);
  Buffer out(samples_for(seconds));
  float y = 0;
  for (float& s : out) {
    y = 0.995f * y + 0.04f * noise.white();
    s = y;
  }
  return out;
}

// ---- Envelopes ---------------------------------------------------------------------------

Buffer adsr(const Adsr& shape, double gate_s) {
  // With an attack or decay of zero its branch is never entered, so the division by it is never
  // made.
  const auto level_at = [&shape](double t) {
    if (t < shape.attack_s) return t / shape.attack_s;
    if (t < shape.attack_s + shape.decay_s)
      return 1 - (1 - shape.sustain) * (t - shape.attack_s) / shape.decay_s;
    return shape.sustain;
  };
  const double gate = std::max(gate_s, shape.attack_s + shape.decay_s);
  const std::size_t held = samples_for(gate);
  // At least one release sample, so that even a release of zero ends the envelope at 0.
  const std::size_t release = std::max<std::size_t>(1, samples_for(shape.release_s));
  Buffer env(held + release);
  for (std::size_t i = 0; i < held; ++i)
    env[i] = static_cast<float>(level_at(static_cast<double>(i) / kRate));
  const double from = level_at(gate);
  // Counting from j + 1 puts the last sample at exactly 0: four samples get 0.75, 0.5, 0.25 and 0
  // of the level.
  for (std::size_t j = 0; j < release; ++j)
    env[held + j] =
        static_cast<float>(from * (1 - static_cast<double>(j + 1) / static_cast<double>(release)));
  return env;
}

Buffer percussive(double attack_s, double tau_s, double seconds) {
  Buffer env(samples_for(seconds));
  const std::size_t attack = std::min(samples_for(attack_s), env.size());
  for (std::size_t i = 0; i < attack; ++i)
    env[i] = static_cast<float>(static_cast<double>(i) / static_cast<double>(attack));
  // The fall, one factor a sample, kept in double so that it stays exact over seconds.
  const double fall = std::exp(-1.0 / (tau_s * kRate));
  // The attack was rounded to whole samples, so the fall starts at its level for that instant. An
  // attack of 1.4 samples becomes 1, which puts the level slightly above 1; the min below caps it.
  double level = std::exp(-(static_cast<double>(attack) / kRate - attack_s) / tau_s);
  for (std::size_t i = attack; i < env.size(); ++i) {
    env[i] = static_cast<float>(std::min(1.0, level));
    level *= fall;
  }
  // Must follow the fall, which by itself never gets to 0. A quarter of the length at most keeps
  // the taper from swallowing a short sound.
  fade(env, 0, std::min(0.005, seconds / 4));
  return env;
}

// ---- Filters -----------------------------------------------------------------------------

Biquad::Biquad(Pass pass, double cutoff_hz, double q) : pass_(pass), q_(q) { tune(cutoff_hz); }

void Biquad::tune(double cutoff_hz) {
  // The limits, 10 Hz and 19845 Hz, keep the angle strictly between 0 and pi, where the sine, and
  // so alpha, is positive for a positive q.
  const double w0 = kTwoPi * std::clamp(cutoff_hz, 10.0, 0.45 * kRate) / kRate;
  const double cosw = std::cos(w0);
  const double alpha = std::sin(w0) / (2 * q_);
  const double a0 = 1 + alpha;
  switch (pass_) {
    case Pass::low:
      b0_ = (1 - cosw) / 2;
      b1_ = 1 - cosw;
      b2_ = b0_;
      break;
    case Pass::high:
      b0_ = (1 + cosw) / 2;
      b1_ = -(1 + cosw);
      b2_ = b0_;
      break;
    case Pass::band:  // unit gain at the centre
      b0_ = alpha;
      b1_ = 0;
      b2_ = -alpha;
      break;
  }
  // Dividing everything by a0 here spares process() a division for each sample.
  b0_ /= a0;
  b1_ /= a0;
  b2_ /= a0;
  a1_ = -2 * cosw / a0;
  a2_ = (1 - alpha) / a0;
}

float Biquad::process(float x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older value moves first; the other order would lose it.
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return static_cast<float>(y);
}

void filter(Buffer& x, Pass pass, double cutoff_hz, double q) {
  Biquad f(pass, cutoff_hz, q);
  for (float& s : x) s = f.process(s);
}

void filter_sweep(Buffer& x, Pass pass, std::span<const float> cutoff_hz, double q) {
  assert(!cutoff_hz.empty() && "a filter sweep needs at least one cutoff");
  // Retuning every few samples is inaudible and saves most of the trigonometry.
  constexpr std::size_t kRetune = 16;
  Biquad f(pass, cutoff_hz[0], q);
  for (std::size_t i = 0; i < x.size(); ++i) {
    // Past the curve's end its last value is used: with 10 cutoffs, sample 16 takes entry 9.
    if (i % kRetune == 0) f.tune(cutoff_hz[std::min(i, cutoff_hz.size() - 1)]);
    x[i] = f.process(x[i]);
  }
}

void smooth(Buffer& x, double cutoff_hz) {
  // The share of the remaining distance covered in each sample: about 0.133 for a cutoff of 1000
  // Hz.
  const auto a = static_cast<float>(1 - std::exp(-kTwoPi * cutoff_hz / kRate));
  float y = 0;
  for (float& s : x) {
    y += a * (s - y);
    s = y;
  }
}

// ---- Mixing and shaping ------------------------------------------------------------------

void multiply(Buffer& x, std::span<const float> envelope) {
  const std::size_t n = std::min(x.size(), envelope.size());
  for (std::size_t i = 0; i < n; ++i) x[i] *= envelope[i];
  std::fill(x.begin() + static_cast<std::ptrdiff_t>(n), x.end(), 0.0f);
}

void scale(Buffer& x, float gain) {
  for (float& s : x) s *= gain;
}

void mix(Buffer& dst, std::span<const float> src, std::size_t offset, float gain) {
  // Growing may move the samples, so src must not be a view of dst. An empty src still pads dst
  // with silence up to offset.
  if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
  for (std::size_t i = 0; i < src.size(); ++i) dst[offset + i] += gain * src[i];
}

void extend(Buffer& x, double seconds) { x.resize(x.size() + samples_for(seconds), 0.0f); }

void fade(Buffer& x, double in_s, double out_s) {
  // Each fade is cut to the buffer's length; where the two overlap, both factors apply.
  const std::size_t in = std::min(samples_for(in_s), x.size());
  const std::size_t out = std::min(samples_for(out_s), x.size());
  for (std::size_t i = 0; i < in; ++i) x[i] *= static_cast<float>(fade_rise(i, in));
  for (std::size_t j = 0; j < out; ++j)
    x[x.size() - 1 - j] *= static_cast<float>(fade_rise(j, out));
}

void echo(Buffer& x, double delay_s, float feedback) {
  const std::size_t d = std::max<std::size_t>(1, samples_for(delay_s));
  // Runs forward in place, so x[i - d] already holds its own echoes: with feedback 0.5 a click of
  // 1 returns as 0.5, then 0.25. The buffer does not grow; call extend() first to leave room for
  // repeats.
  for (std::size_t i = d; i < x.size(); ++i) x[i] += feedback * x[i - d];
}

void soft_limit(Buffer& x, float ceiling) {
  for (float& s : x) s = ceiling * std::tanh(s / ceiling);
}

float peak(std::span<const float> x) {
  float p = 0;
  for (float s : x) p = std::max(p, std::fabs(s));
  return p;
}

void normalise(Buffer& x, float target) {
  const float p = peak(x);
  // Silence is left alone, since its peak of 0 would be divided by.
  if (p > 0) scale(x, target / p);
}

// ---- Loops -------------------------------------------------------------------------------

void wrap_tail(Buffer& x, std::size_t loop_length) {
  assert(loop_length > 0 && "a loop needs at least one sample");
  // The remainder folds tails longer than a whole loop too: with a loop of 100, sample 250 is
  // added to sample 50.
  for (std::size_t i = loop_length; i < x.size(); ++i) x[i % loop_length] += x[i];
  x.resize(std::min(x.size(), loop_length));
}

void crossfade_loop(Buffer& x, std::size_t loop_length) {
  assert(x.size() >= loop_length && x.size() - loop_length <= loop_length &&
         "the extra render must fit inside the loop");
  const std::size_t overlap = x.size() - loop_length;
  for (std::size_t i = 0; i < overlap; ++i) {
    // The weight starts at 0, so the first sample is x[loop_length] itself, the one that followed
    // the loop's last sample in the render. An overlap of 4 gives weights 0, 0.25, 0.5 and 0.75.
    const float w = static_cast<float>(i) / static_cast<float>(overlap);
    x[i] = w * x[i] + (1 - w) * x[loop_length + i];
  }
  x.resize(loop_length);
}

}  // namespace eng::synth
