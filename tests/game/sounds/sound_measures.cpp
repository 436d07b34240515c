/*
 * Measures a signal in two ways: the fraction of its energy left after a high pass, and its gated
 * loudness. For loudness, samples run through the shelf and then the low cut, are squared into
 * running sums, and are averaged over overlapping blocks; a first average of the blocks sets the
 * gate for the second. Filter state lives in local Stage objects, so every loudness measurement
 * starts from rest.
 */
#include "sound_measures.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/synth.hpp"

namespace sound_measures {
namespace {

// A second-order filter with the coefficients given directly (a0 = 1).
struct Stage {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double process(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// BS.1770's two stages, designed for `rate` from their analogue prototypes (the standard lists
// them at 48 kHz only): a +4 dB shelf above about 1.7 kHz, and a high pass at 38 Hz.
Stage head_shelf(int rate) {
  constexpr double kF0 = 1681.974450955533, kGain_dB = 3.999843853973347, kQ = 0.7071752369554196;
  const double k = std::tan(std::numbers::pi * kF0 / rate);
  const double vh = std::pow(10.0, kGain_dB / 20);
  const double vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1 + k / kQ + k * k;
  return {(vh + vb * k / kQ + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / kQ + k * k) / a0,
          2 * (k * k - 1) / a0, (1 - k / kQ + k * k) / a0};
}

Stage low_cut(int rate) {
  constexpr double kF0 = 38.13547087602444, kQ = 0.5003270373238773;
  const double k = std::tan(std::numbers::pi * kF0 / rate);
  const double a0 = 1 + k / kQ + k * k;
  return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / kQ + k * k) / a0};
}

// Needs a mean square above zero, since the logarithm of 0 is minus infinity; callers check first.
double lufs(double mean_square) { return -0.691 + 10 * std::log10(mean_square); }

}  // namespace

double share_above(std::span<const float> x, double hz) {
  eng::synth::Buffer high(x.begin(), x.end());
  eng::synth::filter(high, eng::synth::Pass::high, hz);
  eng::synth::filter(high, eng::synth::Pass::high, hz);
  double all = 0, kept = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    all += static_cast<double>(x[i]) * x[i];
    kept += static_cast<double>(high[i]) * high[i];
  }
  return all > 0 ? kept / all : 0;
}

double integrated_loudness(std::span<const float> x, int rate) {
  const auto block = static_cast<std::size_t>(rate * 4 / 10);
  const auto step = block / 4;
  // Padding to one block guarantees a block to measure: 1764 samples at 44100 Hz fill a tenth of
  // 17640, so they read 10 LU down.
  std::vector<double> weighted(std::max(x.size(), block), 0.0);
  Stage shelf = head_shelf(rate), cut = low_cut(rate);
  for (std::size_t i = 0; i < weighted.size(); ++i)
    weighted[i] = cut.process(shelf.process(i < x.size() ? x[i] : 0.0f));
  // Mean squares of the blocks, from running sums.
  std::vector<double> sums(weighted.size() + 1, 0.0);
  // sums[i] is the energy of the first i samples, so a block's energy is one subtraction despite
  // the overlap.
  for (std::size_t i = 0; i < weighted.size(); ++i)
    sums[i + 1] = sums[i] + weighted[i] * weighted[i];
  std::vector<double> blocks;
  for (std::size_t at = 0; at + block <= weighted.size(); at += step)
    blocks.push_back((sums[at + block] - sums[at]) / static_cast<double>(block));
  // Averages energies, not decibels, and gives 0 when no block passes.
  const auto gated_mean = [&blocks](double gate_lufs) {
    double sum = 0;
    std::size_t n = 0;
    for (double b : blocks)
      if (b > 0 && lufs(b) > gate_lufs) {
        sum += b;
        ++n;
      }
    return n ? sum / static_cast<double>(n) : 0.0;
  };
  constexpr double kAbsoluteGate = -70;
  const double above_silence = gated_mean(kAbsoluteGate);
  if (above_silence <= 0) return kAbsoluteGate;
  const double relative_gate = lufs(above_silence) - 10;
  // The louder gate wins: a first pass at -65 would put the relative gate at -75, so -70 still
  // holds.
  return lufs(gated_mean(std::max(kAbsoluteGate, relative_gate)));
}

}  // namespace sound_measures
