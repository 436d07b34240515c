// The game's mixing of its voices, without a device: what mix() writes for held clips and for
// streams, and how sounds end and loop.
#include "engine/sdl/voice_mixer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

namespace {

using eng::sdl::MixerSound;
using eng::sdl::VoiceMixer;

// Builds a sound whose samples are all in memory. With two channels the samples alternate left and
// right, so four samples make two frames.
MixerSound held(std::vector<std::int16_t> samples, int channels = 1) {
  MixerSound s;
  s.pcm.samples = std::move(samples);
  s.pcm.channels = channels;
  return s;
}

// Counts up from `first` by 0.001 a sample, for `length` samples.
class Ramp final : public eng::SoundStream {
 public:
  Ramp(float first, std::size_t length) : next_(first), left_(length) {}
  // Returns fewer samples than asked for once the ramp runs out, and 0 after that, which is how a
  // reader learns that the stream has ended.
  std::size_t read(std::span<float> out) override {
    const std::size_t n = std::min(out.size(), left_);
    for (std::size_t i = 0; i < n; ++i) {
      out[i] = next_;
      next_ += 0.001f;
    }
    left_ -= n;
    return n;
  }

 private:
  float next_;
  std::size_t left_;
};

// Mixes `frames` stereo frames, two floats each. The buffer starts at 99 so that any sample
// `mix()` fails to write stands out, silence included.
std::vector<float> mixed(VoiceMixer& m, std::size_t frames) {
  std::vector<float> out(2 * frames, 99.0f);
  m.mix(out.data(), frames);
  return out;
}

TEST(VoiceMixer, HeldClipsPlayAtTheirVolumeInBothChannelsOrTheirOwnAndEnd) {
  VoiceMixer m;
  std::unordered_map<std::string, MixerSound> sounds;
  sounds.emplace("mono", held({16384, -8192, 32767}));
  sounds.emplace("stereo", held({16384, 0, 0, -16384}, 2));
  m.set_sounds(std::move(sounds));
  // At half volume 16384 becomes 16384 / 32768 * 0.5 = 0.25, and -8192 becomes -0.125. The clip
  // has three frames and four are mixed, so the last frame must be written as zeros.
  ASSERT_TRUE(m.play("mono", false, VoiceMixer::kFullVolume / 2));
  auto out = mixed(m, 4);
  const std::vector<float> half_mono{
      0.25f, 0.25f, -0.125f, -0.125f, 0.5f * 32767 / 32768, 0.5f * 32767 / 32768, 0, 0};
  for (std::size_t i = 0; i < out.size(); ++i) EXPECT_FLOAT_EQ(out[i], half_mono[i]) << i;
  EXPECT_EQ(m.voices_playing("mono"), 0) << "a one-shot ends with its samples";

  ASSERT_TRUE(m.play("stereo", false, VoiceMixer::kFullVolume));
  ASSERT_TRUE(m.play("mono", false, VoiceMixer::kFullVolume));
  // The two voices add up. In the first frame the stereo clip gives 0.5 left and 0 right and the
  // mono clip 0.5 to both, hence 1.0 and 0.5.
  out = mixed(m, 2);
  EXPECT_FLOAT_EQ(out[0], 0.5f + 0.5f);
  EXPECT_FLOAT_EQ(out[1], 0.5f);
  EXPECT_FLOAT_EQ(out[2], -0.25f);
  EXPECT_FLOAT_EQ(out[3], -0.25f - 0.5f);
}

TEST(VoiceMixer, ALoopStartsAgainAndOnlyOnce) {
  VoiceMixer m;
  std::unordered_map<std::string, MixerSound> sounds;
  sounds.emplace("tick", held({32767, 0}));
  m.set_sounds(std::move(sounds));
  ASSERT_TRUE(m.play("tick", true, VoiceMixer::kFullVolume));
  EXPECT_FALSE(m.play("tick", true, VoiceMixer::kFullVolume)) << "already looping";
  const auto out = mixed(m, 5);
  // Five frames of a two-sample loop read 1, 0, 1, 0, 1. The tolerance is there because 32767 /
  // 32768 falls just short of 1.
  for (std::size_t f = 0; f < 5; ++f) EXPECT_NEAR(out[2 * f], f % 2 == 0 ? 1.0f : 0.0f, 1e-4f) << f;
  EXPECT_EQ(m.voices_playing("tick"), 1);
  // The first argument picks the group, false for sounds that are not music and true for music.
  // The change reaches a voice that is already playing, and `volume_of()` answers -1 once no voice
  // is left.
  m.set_volume(false, 32);
  EXPECT_EQ(m.volume_of("tick"), 32);
  m.stop("tick");
  EXPECT_EQ(m.voices_playing("tick"), 0);
  EXPECT_EQ(m.volume_of("tick"), -1);
}

TEST(VoiceMixer, AStreamPlaysAsItIsMadeAndALoopTakesANewOne) {
  VoiceMixer m;
  int made = 0;
  MixerSound tune;
  tune.music = true;
  // Each call makes a fresh three-sample ramp and is counted, so the count tells how often the
  // loop had to begin again.
  tune.stream = [&made] {
    ++made;
    return std::make_unique<Ramp>(0.1f, 3);
  };
  std::unordered_map<std::string, MixerSound> sounds;
  sounds.emplace("tune", std::move(tune));
  m.set_sounds(std::move(sounds));
  ASSERT_TRUE(m.play("tune", true, VoiceMixer::kFullVolume));
  const auto out = mixed(m, 7);
  const float expected[] = {0.1f, 0.101f, 0.102f, 0.1f, 0.101f, 0.102f, 0.1f};
  for (std::size_t f = 0; f < 7; ++f) {
    EXPECT_FLOAT_EQ(out[2 * f], expected[f]) << f;
    EXPECT_FLOAT_EQ(out[2 * f + 1], expected[f]) << f;
  }
  // Seven frames from streams of three samples take 3 + 3 + 1, so a third stream is opened in the
  // middle of one `mix()` call, with no gap at the joins.
  EXPECT_EQ(made, 3);
  m.set_volume(false, 0);
  EXPECT_EQ(m.volume_of("tune"), VoiceMixer::kFullVolume) << "the music keeps its own volume";
  m.set_volume(true, 64);
  EXPECT_EQ(m.volume_of("tune"), 64);
  m.stop_all();
  EXPECT_EQ(m.voices_playing("tune"), 0);
  EXPECT_EQ(mixed(m, 1)[0], 0.0f) << "nothing playing is silence";
}

}  // namespace
