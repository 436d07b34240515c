// The limiter keeps many sounds together below full scale and leaves a quiet mix alone.
#include "engine/sdl/limiter.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int kRate = 44100;

// `frames` stereo frames of a sine of `amplitude`.
std::vector<float> sine(double amplitude, int frames) {
  // Samples are interleaved, left then right, so a frame takes two floats.
  std::vector<float> s(static_cast<std::size_t>(frames) * 2);
  for (int i = 0; i < frames; ++i) {
    // The double pi comes before i in the product, so neither the multiplication nor the division
    // by kRate is done in integers.
    const auto v = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * 110 * i / kRate));
    s[2 * static_cast<std::size_t>(i)] = s[2 * static_cast<std::size_t>(i) + 1] = v;
  }
  return s;
}

float peak(const std::vector<float>& s) {
  float p = 0;
  for (float v : s) p = std::max(p, std::abs(v));
  return p;
}

// An amplitude of 20 stands for twenty full-scale sounds peaking together.
TEST(Limiter, TwentyShotsAtFullScaleStayBelowIt) {
  eng::sdl::Limiter limiter(kRate, 0.95f);
  auto mix = sine(20.0, kRate / 2);
  limiter.process(mix.data(), mix.size() / 2, 2);
  EXPECT_LE(peak(mix), 0.95f + 1e-6f);
  EXPECT_GT(peak(mix), 0.9f) << "limited, not silenced";
}

TEST(Limiter, AQuietMixPassesUnchanged) {
  eng::sdl::Limiter limiter(kRate);
  const auto quiet = sine(0.5, kRate / 10);
  auto out = quiet;
  limiter.process(out.data(), out.size() / 2, 2);
  // Exact equality: even a gain a hair below 1 would fail.
  EXPECT_EQ(out, quiet);
}

TEST(Limiter, TheGainComesBackAfterALoudMoment) {
  eng::sdl::Limiter limiter(kRate, 0.95f, 0.25);
  auto loud = sine(4.0, kRate / 20);
  limiter.process(loud.data(), loud.size() / 2, 2);
  // Holding a peak of 4 at 0.95 needs a gain of about 0.24, hence the bound of 0.3.
  EXPECT_LT(limiter.gain(), 0.3f);
  // kRate * 2 * 2 floats are two seconds of stereo.
  auto silence = std::vector<float>(static_cast<std::size_t>(kRate) * 2 * 2, 0.f);
  limiter.process(silence.data(), silence.size() / 2, 2);
  EXPECT_GT(limiter.gain(), 0.99f) << "two seconds later";
}

}  // namespace
