#include "game/sounds/sound_bank.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "engine/synth.hpp"
#include "sound_measures.hpp"

namespace {

// Every sound the game plays, and whether it loops.
struct Expected {
  const char* name;
  bool loops;
};
constexpr Expected kGameSounds[] = {
    {"sndButtonPress", false},
    {"sndPurchase", false},
    {"sndTankShot", false},
    {"sndBunkerExplosion", false},
    {"sndHitExplosion", false},
    {"snd_heavymg", false},
    {"sndMG", false},
    {"sndBunkerMG", false},
    {"sndRifle", false},
    {"sndBazooka", false},
    {"sndMissile", false},
    {"sndTreeCrack", false},
    {"sndHatch", false},
    {"sndStarPickup", false},
    {"sndPickups", false},
    {"snd_dong", false},
    {"sndWinSpin", false},
    {"snd_wheelspin", true},
    {"sndWinLevel", false},
    {"sndWheeledVehicle", true},
    {"sndTrackedVehicle", true},
    {"sndTitleMusic", true},
};

class SoundBank : public testing::Test {
 protected:
  // Synthesised once for the whole suite.
  static const std::vector<eng::SoundClip>& bank() {
    static const std::vector<eng::SoundClip> clips = game::make_sound_bank();
    return clips;
  }
  static const eng::SoundClip& clip(std::string_view name) {
    const auto it = std::find_if(bank().begin(), bank().end(),
                                 [name](const eng::SoundClip& c) { return c.name == name; });
    if (it == bank().end()) throw std::out_of_range("no clip " + std::string(name));
    return *it;
  }
};

float peak_of(std::span<const float> x) {
  float p = 0;
  for (float s : x) p = std::max(p, std::fabs(s));
  return p;
}

double rms_of(std::span<const float> x) {
  double sum = 0;
  for (float s : x) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / static_cast<double>(x.size()));
}

std::size_t ms(double milliseconds) { return static_cast<std::size_t>(milliseconds * 44.1); }

TEST_F(SoundBank, HoldsEveryGameSoundOnceInTheOrderOfItsNames) {
  const auto& names = game::sound_names();
  ASSERT_EQ(names.size(), std::size(kGameSounds));
  ASSERT_EQ(bank().size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(bank()[i].name, names[i]);
    EXPECT_EQ(std::count(names.begin(), names.end(), names[i]), 1) << names[i];
  }
  for (const Expected& e : kGameSounds)
    EXPECT_NE(std::find(names.begin(), names.end(), e.name), names.end()) << e.name;
}

TEST_F(SoundBank, LoopsExactlyTheEnginesTheWheelAndTheMusic) {
  for (const Expected& e : kGameSounds) EXPECT_EQ(game::sound_loops(e.name), e.loops) << e.name;
  EXPECT_FALSE(game::sound_loops("sndNoSuchSound"));
  EXPECT_FALSE(game::sound_loops(""));
}

TEST_F(SoundBank, EveryClipIsNonEmptyFiniteAndWithinFullScale) {
  for (const eng::SoundClip& c : bank()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.rate, 44100);
    ASSERT_GT(c.samples.size(), ms(20));
    for (float s : c.samples) {
      ASSERT_TRUE(std::isfinite(s));
      ASSERT_LE(std::fabs(s), 1.0f);
    }
  }
}

TEST_F(SoundBank, LevelsLeaveHeadroomAndTheMusicIsQuietest) {
  // One-shots at low peaks so that many can sound together; loops and music lower still.
  for (const eng::SoundClip& c : bank()) {
    SCOPED_TRACE(c.name);
    const float p = peak_of(c.samples);
    if (game::sound_loops(c.name)) {
      EXPECT_GE(p, 0.05f);
      EXPECT_LE(p, 0.1f);
    } else {
      EXPECT_GE(p, 0.08f);
      EXPECT_LE(p, 0.2f);
    }
  }
  // Twenty cannon shots fired together, summed sample by sample as the mixer does before its
  // limiter (which then plays each channel at 5/8): near full scale, not many times over it.
  EXPECT_LE(20 * peak_of(clip("sndTankShot").samples) * 5 / 8, 1.6f);
  const auto& music = clip("sndTitleMusic").samples;
  for (const char* effect : {"sndTankShot", "sndBunkerExplosion", "sndMG", "sndButtonPress"}) {
    SCOPED_TRACE(effect);
    EXPECT_LT(peak_of(music), peak_of(clip(effect).samples));
  }
  EXPECT_LT(rms_of(music), 0.1);
}

TEST_F(SoundBank, OneShotsStartAndEndInSilence) {
  for (const eng::SoundClip& c : bank()) {
    if (game::sound_loops(c.name)) continue;
    SCOPED_TRACE(c.name);
    const std::span<const float> s(c.samples);
    EXPECT_LT(std::fabs(s.front()), 1e-3f);
    EXPECT_LT(std::fabs(s.back()), 1e-3f);
    EXPECT_LT(peak_of(s.first(4)), 0.05f);
    // The sound has died away before the last few milliseconds, rather than being cut off.
    EXPECT_LT(peak_of(s.last(ms(3))), 0.02f);
  }
}

TEST_F(SoundBank, LoopsJoinTheirEndToTheirStartWithoutAJump) {
  for (const eng::SoundClip& c : bank()) {
    if (!game::sound_loops(c.name)) continue;
    SCOPED_TRACE(c.name);
    const auto& s = c.samples;
    const std::size_t n = s.size();
    ASSERT_GT(n, 3u);
    // The step over the seam is no bigger than the steps around it, and neither is the bend.
    float step = 0, bend = 0;
    for (std::size_t i = 2; i < n; ++i) {
      step = std::max(step, std::fabs(s[i] - s[i - 1]));
      bend = std::max(bend, std::fabs(s[i] - 2 * s[i - 1] + s[i - 2]));
    }
    EXPECT_LE(std::fabs(s[0] - s[n - 1]), std::max(step, 1e-3f));
    EXPECT_LE(std::fabs(s[0] - 2 * s[n - 1] + s[n - 2]), std::max(bend, 1e-3f));
    EXPECT_LE(std::fabs(s[1] - 2 * s[0] + s[n - 1]), std::max(bend, 1e-3f));
    EXPECT_LT(std::fabs(s[0] - s[n - 1]), 0.02f);
  }
}

// The game plays the title music as a stream, made as it plays: its samples are those of the
// rendered clip, from the first to the last, and then it ends. A page makes that bank a piece
// at a time between its frames, to the same clips.
TEST_F(SoundBank, TheStreamedMusicPlaysExactlyTheRenderedOne) {
  game::SoundBankInSteps steps;
  std::size_t pieces = 1;
  while (steps.step()) ++pieces;
  EXPECT_GT(pieces, bank().size() + 10) << "the music is played through over many steps";
  EXPECT_FALSE(steps.step()) << "a complete bank stays complete";
  const std::vector<std::vector<eng::SoundClip>> banks = {
      game::make_sound_bank(game::Music::Streamed), std::move(steps).take()};
  for (const std::vector<eng::SoundClip>& streamed : banks) {
    SCOPED_TRACE(&streamed == &banks[0] ? "made at once" : "made in steps");
    ASSERT_EQ(streamed.size(), bank().size());
    for (std::size_t i = 0; i < streamed.size(); ++i) {
      SCOPED_TRACE(streamed[i].name);
      EXPECT_EQ(streamed[i].name, bank()[i].name);
      EXPECT_EQ(static_cast<bool>(streamed[i].stream), streamed[i].name == "sndTitleMusic");
      if (!streamed[i].stream) {
        EXPECT_EQ(streamed[i].samples, bank()[i].samples);
      }
    }
    const auto& music = *std::find_if(streamed.begin(), streamed.end(),
                                      [](const eng::SoundClip& c) { return c.stream != nullptr; });
    EXPECT_TRUE(music.samples.empty()) << "nothing of it is held";
    EXPECT_TRUE(music.music);
    const auto& rendered = clip("sndTitleMusic").samples;
    const auto stream = music.stream();
    std::vector<float> played, block(1000);
    while (const std::size_t n = stream->read(block))
      played.insert(played.end(), block.begin(), block.begin() + n);
    EXPECT_EQ(played, rendered);
  }
}

TEST_F(SoundBank, TitleMusicRunsAtLeastHalfAMinute) {
  const auto& music = clip("sndTitleMusic");
  EXPECT_GE(music.samples.size(), static_cast<std::size_t>(30 * music.rate));
}

// A coarse fingerprint: how the energy spreads over frequency bands, and how over time.
struct Signature {
  std::array<double, 16> bands{};
  std::array<double, 16> shape{};
  double seconds = 0;
};

Signature signature_of(const eng::SoundClip& c) {
  constexpr std::size_t kFrame = 1024, kFrames = 24;
  const std::span<const float> s(c.samples);
  Signature sig;
  sig.seconds = static_cast<double>(s.size()) / c.rate;
  const std::size_t room = s.size() > kFrame ? s.size() - kFrame : 0;
  for (std::size_t f = 0; f < kFrames; ++f) {
    const auto frame = s.subspan(room * f / (kFrames - 1), std::min(kFrame, s.size()));
    for (std::size_t b = 0; b < sig.bands.size(); ++b) {
      // Goertzel power at log-spaced frequencies from 50 Hz to 12.8 kHz, Hann-windowed.
      const double hz = 50 * std::pow(2.0, 8.0 * static_cast<double>(b) / 15);
      const double k = 2 * std::cos(2 * std::numbers::pi * hz / c.rate);
      double q1 = 0, q2 = 0;
      for (std::size_t i = 0; i < frame.size(); ++i) {
        const double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) /
                                              static_cast<double>(frame.size()));
        const double q0 = w * frame[i] + k * q1 - q2;
        q2 = q1;
        q1 = q0;
      }
      sig.bands[b] += q1 * q1 + q2 * q2 - k * q1 * q2;
    }
  }
  double total = 0;
  for (double v : sig.bands) total += v;
  for (double& v : sig.bands) v /= total;
  for (std::size_t seg = 0; seg < sig.shape.size(); ++seg) {
    const std::size_t from = s.size() * seg / sig.shape.size();
    const std::size_t to = s.size() * (seg + 1) / sig.shape.size();
    sig.shape[seg] = rms_of(s.subspan(from, to - from));
  }
  const double loudest = *std::max_element(sig.shape.begin(), sig.shape.end());
  for (double& v : sig.shape) v /= loudest;
  return sig;
}

double distance(const Signature& a, const Signature& b) {
  double d = std::fabs(std::log(a.seconds / b.seconds));
  for (std::size_t i = 0; i < a.bands.size(); ++i) d += std::fabs(a.bands[i] - b.bands[i]);
  for (std::size_t i = 0; i < a.shape.size(); ++i)
    d += std::fabs(a.shape[i] - b.shape[i]) / static_cast<double>(a.shape.size());
  return d;
}

TEST_F(SoundBank, NoTwoSoundsShareARecipe) {
  std::vector<Signature> sigs;
  for (const eng::SoundClip& c : bank()) sigs.push_back(signature_of(c));
  for (std::size_t i = 0; i < sigs.size(); ++i)
    for (std::size_t j = i + 1; j < sigs.size(); ++j)
      EXPECT_GT(distance(sigs[i], sigs[j]), 0.15) << bank()[i].name << " vs " << bank()[j].name;
}

TEST_F(SoundBank, EverySoundCarriesOnAPhoneSpeaker) {
  // Deep sounds keep their low end, but a phone's speaker plays next to nothing below about
  // 300 Hz: each has a body and a crack above it that carry the sound there.
  constexpr double kFloor = 0.35;
  for (const eng::SoundClip& c : bank())
    EXPECT_GE(sound_measures::share_above(c.samples, 300), kFloor) << c.name;
}

TEST_F(SoundBank, OneShotsAreAboutEquallyLoud) {
  // Integrated loudness (BS.1770): no effect drowns another, and the main gun is not among the
  // quiet ones.
  constexpr double kSpread_LU = 8;
  double quietest = 0, loudest = -100;
  std::string quiet_name, loud_name;
  for (const eng::SoundClip& c : bank()) {
    if (game::sound_loops(c.name)) continue;
    const double l = sound_measures::integrated_loudness(c.samples);
    if (l < quietest) std::tie(quietest, quiet_name) = std::pair{l, c.name};
    if (l > loudest) std::tie(loudest, loud_name) = std::pair{l, c.name};
  }
  EXPECT_LE(loudest - quietest, kSpread_LU)
      << loud_name << " at " << loudest << " LUFS, " << quiet_name << " at " << quietest;
  const double cannon = sound_measures::integrated_loudness(clip("sndTankShot").samples);
  EXPECT_GE(cannon, (quietest + loudest) / 2 - 1) << "the cannon is among the quiet sounds";
}

TEST_F(SoundBank, SynthesisIsDeterministic) {
  const std::vector<eng::SoundClip> again = game::make_sound_bank();
  ASSERT_EQ(again.size(), bank().size());
  for (std::size_t i = 0; i < again.size(); ++i) {
    EXPECT_EQ(again[i].name, bank()[i].name);
    EXPECT_EQ(again[i].samples, bank()[i].samples) << again[i].name;
  }
}

}  // namespace
