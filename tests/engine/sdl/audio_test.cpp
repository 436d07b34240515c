// Named sounds on the mixer; on a machine without a sound card they play on SDL's dummy
// driver, which runs them in real time all the same.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/sdl/sdl_audio.hpp"
#include "test_assets.hpp"

namespace {

// Long enough that nothing ends while a test looks at it.
eng::SoundClip tone(const std::string& name, double seconds = 5, int rate = 44100) {
  eng::SoundClip c{name, rate, {}};
  c.samples.resize(static_cast<std::size_t>(seconds * rate));
  for (std::size_t i = 0; i < c.samples.size(); ++i)
    c.samples[i] = static_cast<float>(0.25 * std::sin(2 * std::numbers::pi * 220.0 * static_cast<double>(i) / rate));
  return c;
}

class AudioTest : public ::testing::Test {
 protected:
  test::TestAssets assets{"audio"};
};

TEST_F(AudioTest, OneShotsOverlapAndLoopsPlayOnce) {
  eng::sdl::SdlAudio audio(false, {tone("sndTankShot"), tone("sndEngine")}, assets.dir / "sounds");
  ASSERT_TRUE(audio.open());
  EXPECT_FALSE(audio.playing("sndTankShot"));
  audio.play("sndTankShot", false);
  audio.play("sndTankShot", false);
  EXPECT_EQ(audio.channels_playing("sndTankShot"), 2);
  audio.play("sndEngine", true);
  audio.play("sndEngine", true);
  EXPECT_EQ(audio.channels_playing("sndEngine"), 1);
  audio.stop("sndTankShot");
  EXPECT_FALSE(audio.playing("sndTankShot"));
  EXPECT_TRUE(audio.playing("sndEngine"));
  audio.stop_all();
  EXPECT_FALSE(audio.playing("sndEngine"));
}

TEST_F(AudioTest, TheMixSetsMusicAndEffectsApartAtOnceAndMuteKeepsThemPlaying) {
  eng::SoundClip music = tone("sndTitleMusic");
  music.music = true;
  eng::sdl::SdlAudio audio(false, {tone("sndShot"), music}, assets.dir / "sounds");
  ASSERT_TRUE(audio.open());
  audio.play("sndTitleMusic", true);
  audio.play("sndShot", false);
  const int full = audio.volume_of("sndShot");
  ASSERT_GT(full, 0);
  EXPECT_EQ(audio.volume_of("sndTitleMusic"), full);
  audio.set_mix({0.5, 0.25, false});
  EXPECT_EQ(audio.volume_of("sndTitleMusic"), std::lround(full * 0.5));
  EXPECT_EQ(audio.volume_of("sndShot"), std::lround(full * 0.25));
  audio.play("sndShot", false);  // a new shot starts at the effects' volume too
  audio.stop("sndTitleMusic");
  audio.play("sndTitleMusic", true);
  EXPECT_EQ(audio.volume_of("sndTitleMusic"), std::lround(full * 0.5));
  audio.set_mix({0.5, 0.25, true});
  EXPECT_EQ(audio.volume_of("sndTitleMusic"), 0);
  EXPECT_EQ(audio.volume_of("sndShot"), 0);
  EXPECT_TRUE(audio.playing("sndTitleMusic")) << "muted music goes on where it is";
  audio.set_mix({});
  EXPECT_EQ(audio.volume_of("sndTitleMusic"), full);
  EXPECT_EQ(audio.volume_of("sndShot"), full);
}

TEST_F(AudioTest, HeldLoopsStayPlayingButStillUntilReleasedWhileOneShotsPlayOn) {
  eng::sdl::SdlAudio audio(false, {tone("sndEngine"), tone("sndMusic"), tone("sndClick")}, assets.dir / "sounds");
  ASSERT_TRUE(audio.open());
  audio.play("sndEngine", true);
  audio.play("sndMusic", true);
  audio.play("sndClick", false);
  audio.hold_loops();
  EXPECT_TRUE(audio.loops_held());
  EXPECT_TRUE(audio.held("sndEngine"));
  EXPECT_TRUE(audio.held("sndMusic"));
  EXPECT_TRUE(audio.playing("sndEngine")) << "a held loop is still playing, to come back";
  EXPECT_FALSE(audio.held("sndClick")) << "a one-shot plays out";
  audio.play("sndClick", false);  // a button's click over the pause
  EXPECT_EQ(audio.channels_playing("sndClick"), 2);
  EXPECT_FALSE(audio.held("sndClick"));
  audio.play("sndEngine", true);  // already playing: stays as it is, held
  EXPECT_EQ(audio.channels_playing("sndEngine"), 1);
  EXPECT_TRUE(audio.held("sndEngine"));
  audio.stop("sndMusic");
  EXPECT_FALSE(audio.playing("sndMusic"));
  audio.release_loops();
  EXPECT_FALSE(audio.loops_held());
  EXPECT_FALSE(audio.held("sndEngine"));
  EXPECT_TRUE(audio.playing("sndEngine"));
  audio.play("sndMusic", true);
  EXPECT_FALSE(audio.held("sndMusic")) << "a channel used again after its loop was stopped plays";
}

TEST_F(AudioTest, MoreShotsThanChannelsReplaceTheOldest) {
  eng::sdl::SdlAudio audio(false, {tone("sndShot"), tone("sndMusic")}, assets.dir / "sounds");
  ASSERT_TRUE(audio.open());
  audio.play("sndMusic", true);
  for (int i = 0; i < eng::sdl::SdlAudio::kChannels + 8; ++i) audio.play("sndShot", false);
  EXPECT_EQ(audio.channels_playing("sndShot"), eng::sdl::SdlAudio::kChannels - 1);
  EXPECT_TRUE(audio.playing("sndMusic")) << "a loop is not taken over by one-shots";
}

TEST_F(AudioTest, UnknownSoundsAndASilentRunDoNothing) {
  eng::sdl::SdlAudio audio(false, {tone("sndClick", 0.1)}, assets.dir / "sounds");
  audio.play("sndNothing", false);
  EXPECT_FALSE(audio.playing("sndNothing"));
  eng::sdl::SdlAudio silent(true, {tone("sndClick", 0.1)}, assets.dir / "sounds");
  EXPECT_FALSE(silent.open());
  silent.play("sndClick", true);
  EXPECT_FALSE(silent.playing("sndClick"));
  silent.stop_all();
}

TEST_F(AudioTest, ClipsAreConvertedToTheDeviceFormat) {
  eng::sdl::SdlAudio open(false, {}, assets.dir / "sounds");  // the mixer must be open
  ASSERT_TRUE(open.open());
  const eng::sdl::DeviceFormat stereo{44100, AUDIO_F32SYS, 2};
  eng::SoundClip clip{"sndBeep", 44100, {0.5f, -0.25f, 1.0f}};
  const auto same_rate = eng::sdl::sound_from_clip(clip, stereo);
  ASSERT_EQ(same_rate.pcm.size(), 3 * 2 * sizeof(float));
  const auto* f = reinterpret_cast<const float*>(same_rate.pcm.data());
  EXPECT_FLOAT_EQ(f[0], 0.5f);
  EXPECT_FLOAT_EQ(f[1], 0.5f);
  EXPECT_FLOAT_EQ(f[2], -0.25f);
  EXPECT_FLOAT_EQ(f[5], 1.0f);
  const auto half_rate = eng::sdl::sound_from_clip(tone("sndLow", 1, 22050), stereo);
  EXPECT_NEAR(static_cast<double>(half_rate.pcm.size()) / (2 * sizeof(float)), 44100, 64);
}

// A minimal mono 16-bit WAV of `frames` silent frames.
std::string wav(int frames) {
  auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  const std::uint32_t data = static_cast<std::uint32_t>(frames) * 2;
  return "RIFF" + u32(36 + data) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(44100) +
         u32(88200) + u16(2) + u16(16) + "data" + u32(data) + std::string(data, '\0');
}

TEST_F(AudioTest, AFileTakesThePlaceOfItsClipAndABrokenOneIsAnError) {
  eng::sdl::SdlAudio open(false, {}, assets.dir / "sounds");
  ASSERT_TRUE(open.open());
  test::write_file(assets.dir / "sounds" / "sndHorn.wav", wav(441));
  const eng::sdl::DeviceFormat device{44100, AUDIO_F32SYS, 2};
  const auto sounds = eng::sdl::load_sounds({tone("sndHorn"), tone("sndBell", 0.1)},
                                            assets.dir / "sounds", device);
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_TRUE(sounds.at("sndHorn").pcm.empty()) << "loaded from the file";
  EXPECT_EQ(sounds.at("sndHorn").chunk->alen, 441u * 2 * sizeof(float));
  EXPECT_FALSE(sounds.at("sndBell").pcm.empty()) << "synthesised";

  test::write_file(assets.dir / "sounds" / "sndBell.ogg", "not a sound");
  try {
    (void)eng::sdl::load_sounds({tone("sndBell", 0.1)}, assets.dir / "sounds", device);
    ADD_FAILURE() << "a broken file was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("sndBell.ogg"), std::string::npos) << e.what();
  }
}

}  // namespace
