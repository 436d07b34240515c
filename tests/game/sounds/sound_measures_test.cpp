// The measures the sound tests rest on, against the figures the standard gives for them.
#include "sound_measures.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

std::vector<float> sine(double hz, double amplitude, double seconds) {
  std::vector<float> x(static_cast<std::size_t>(seconds * 44100));
  for (std::size_t i = 0; i < x.size(); ++i)
    x[i] = static_cast<float>(amplitude *
                              std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / 44100));
  return x;
}

TEST(Loudness, AFullScaleSineAtOneKilohertzMeasuresMinusThreeLufs) {
  // BS.1770's calibration: 0 dBFS at 997 Hz reads -3.01 LUFS; -20 dBFS reads 20 LU less.
  EXPECT_NEAR(sound_measures::integrated_loudness(sine(997, 1, 5)), -3.01, 0.05);
  EXPECT_NEAR(sound_measures::integrated_loudness(sine(997, 0.1, 5)), -23.01, 0.05);
}

TEST(Loudness, WeightsTheEarsBandAboveTheDeepEnd) {
  // The same level reads about 3.3 dB louder at 4 kHz than at 1 kHz (the head's shelf, which
  // has begun to rise at 1 kHz) and several dB less at 40 Hz (the low cut).
  const double mid = sound_measures::integrated_loudness(sine(1000, 0.5, 3));
  EXPECT_NEAR(sound_measures::integrated_loudness(sine(4000, 0.5, 3)) - mid, 3.3, 0.3);
  EXPECT_LT(sound_measures::integrated_loudness(sine(40, 0.5, 3)) - mid, -2);
}

TEST(Loudness, SilenceAfterASoundDoesNotMakeItQuieterButBrevityDoes) {
  std::vector<float> tone = sine(1000, 0.5, 2);
  std::vector<float> then_silence = tone;
  then_silence.resize(tone.size() * 4, 0.0f);
  EXPECT_NEAR(sound_measures::integrated_loudness(then_silence),
              sound_measures::integrated_loudness(tone), 0.5)
      << "the gate leaves the silence out";
  // A tenth of a block at the same level: a tenth of the energy, 10 LU down.
  EXPECT_NEAR(sound_measures::integrated_loudness(sine(1000, 0.5, 0.04)),
              sound_measures::integrated_loudness(tone) - 10, 0.5);
  EXPECT_EQ(sound_measures::integrated_loudness(std::vector<float>(44100, 0.0f)), -70);
}

TEST(ShareAbove, SplitsToneByWhichSideOfTheCutoffTheyLieOn) {
  EXPECT_LT(sound_measures::share_above(sine(100, 0.5, 1), 300), 0.02);
  EXPECT_GT(sound_measures::share_above(sine(1000, 0.5, 1), 300), 0.98);
  std::vector<float> both = sine(100, 0.5, 1);
  const std::vector<float> high = sine(1000, 0.5, 1);
  for (std::size_t i = 0; i < both.size(); ++i) both[i] += high[i];
  EXPECT_NEAR(sound_measures::share_above(both, 300), 0.5, 0.03);
}

}  // namespace
