// Named sounds on the mixer; on a machine without a sound card they play on SDL's dummy
// driver, which runs them in real time all the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <numbers>
#include <vector>

#include "engine/sdl/sdl_audio.hpp"
#include "engine/sdl/sdl_platform.hpp"
#include "offscreen.hpp"
#include "test_assets.hpp"

namespace {

// Long enough that nothing ends while a test looks at it.
eng::SoundClip tone(const std::string& name, double seconds = 5, int rate = 44100) {
  eng::SoundClip c{name, rate, {}};
  // Five seconds at 44100 make 220500 samples, and 0.1 second makes 4410. The file test relies on
  // these lengths to tell a clip from a file.
  c.samples.resize(static_cast<std::size_t>(seconds * rate));
  for (std::size_t i = 0; i < c.samples.size(); ++i)
    c.samples[i] = static_cast<float>(
        0.25 * std::sin(2 * std::numbers::pi * 220.0 * static_cast<double>(i) / rate));
  return c;
}

// gtest builds a new fixture object for each test, so `assets` is constructed afresh before each
// body runs.
class AudioTest : public ::testing::Test {
 protected:
  test::TestAssets assets{"audio"};
};

TEST_F(AudioTest, OneShotsOverlapAndLoopsPlayOnce) {
  eng::sdl::SdlAudio audio(false, {tone("sndTankShot"), tone("sndEngine")}, assets.dir / "sounds");
  ASSERT_TRUE(audio.open());
  EXPECT_FALSE(audio.playing("sndTankShot"));
  // Each one-shot takes a channel of its own, while a loop that is already playing is left alone,
  // so asking twice gives 2 channels here and 1 below. stop() goes by name and ends both shots at
  // once.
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
  // The music flag picks the factor: the first number given to set_mix() applies to clips that
  // carry it, the second to the others, and the last value mutes both.
  music.music = true;
  eng::sdl::SdlAudio audio(false, {tone("sndShot"), music}, assets.dir / "sounds");
  ASSERT_TRUE(audio.open());
  audio.play("sndTitleMusic", true);
  audio.play("sndShot", false);
  // The full volume is read, not assumed, and the rest is checked as a share of it. Were it 100,
  // the mix below would give 50 for the music and 25 for the shot.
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
  eng::sdl::SdlAudio audio(false, {tone("sndEngine"), tone("sndMusic"), tone("sndClick")},
                           assets.dir / "sounds");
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
  // A held loop can be stopped for good: the release below brings back the engine alone, and the
  // music plays again only because it is asked for anew.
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
  // The loop keeps one channel, which leaves kChannels - 1 for the shots. With 16 channels, say,
  // 24 shots would be asked for and 15 would be left playing.
  for (int i = 0; i < eng::sdl::SdlAudio::kChannels + 8; ++i) audio.play("sndShot", false);
  EXPECT_EQ(audio.channels_playing("sndShot"), eng::sdl::SdlAudio::kChannels - 1);
  EXPECT_TRUE(audio.playing("sndMusic")) << "a loop is not taken over by one-shots";
}

TEST_F(AudioTest, UnknownSoundsAndASilentRunDoNothing) {
  eng::sdl::SdlAudio audio(false, {tone("sndClick", 0.1)}, assets.dir / "sounds");
  audio.play("sndNothing", false);
  EXPECT_FALSE(audio.playing("sndNothing"));
  eng::sdl::SdlAudio silent(true, {tone("sndClick", 0.1)}, assets.dir / "sounds");
  // A silent run refuses to open, and even a loop asked for is not remembered, unlike one asked
  // for while clips are awaited.
  EXPECT_FALSE(silent.open());
  silent.play("sndClick", true);
  EXPECT_FALSE(silent.playing("sndClick"));
  silent.stop_all();
}

// A page makes its sounds after its first frame: the title's music, asked for before, starts
// when they come; a one-shot asked for meanwhile is let go, and nothing else changes.
TEST_F(AudioTest, SoundsThatComeLaterStartTheLoopsAskedForMeanwhile) {
  eng::sdl::SdlAudio audio(false, {}, assets.dir / "sounds");
  // Without this call an unknown name is dropped. While clips are awaited, a loop's name is kept
  // and counts as playing though it has no channel, and stop() takes it off again. add_clips()
  // starts what is left and ends the waiting.
  audio.await_clips();
  audio.play("sndMusic", true);
  audio.play("sndClick", false);
  audio.play("sndStopped", true);
  audio.stop("sndStopped");
  EXPECT_TRUE(audio.playing("sndMusic"));  // the title does not ask again
  EXPECT_EQ(audio.channels_playing("sndMusic"), 0);
  audio.add_clips({tone("sndMusic"), tone("sndClick"), tone("sndStopped")}, assets.dir / "sounds");
  EXPECT_EQ(audio.channels_playing("sndMusic"), 1);
  EXPECT_FALSE(audio.playing("sndClick"));
  EXPECT_FALSE(audio.playing("sndStopped"));
  audio.play("sndClick", false);
  EXPECT_TRUE(audio.playing("sndClick"));
  audio.play("sndNothing", true);  // no longer awaited: unknown, and not kept
  EXPECT_FALSE(audio.playing("sndNothing"));
}

TEST_F(AudioTest, ClipsAreHeldAs16BitMonoAtTheMixingRate) {
  eng::SoundClip clip{"sndBeep", 44100, {0.5f, -0.25f, 1.0f}};
  const eng::sdl::Pcm same_rate = eng::sdl::pcm_from_clip(clip, 44100);
  EXPECT_EQ(same_rate.channels, 1);
  ASSERT_EQ(same_rate.samples.size(), 3u);
  // Half of full scale, 0.5 * 32768, is 16384, and -0.25 gives -8192. 1.0 has to end at 32767, the
  // largest 16-bit value, as 32768 does not fit.
  EXPECT_NEAR(same_rate.samples[0], 16384, 1);
  EXPECT_NEAR(same_rate.samples[1], -8192, 1);
  EXPECT_NEAR(same_rate.samples[2], 32767, 1);
  const eng::sdl::Pcm half_rate = eng::sdl::pcm_from_clip(tone("sndLow", 1, 22050), 44100);
  EXPECT_NEAR(static_cast<double>(half_rate.frames()), 44100, 64);
}

// A minimal 16-bit WAV of `frames` frames at `rate`; in stereo the right channel is `right`,
// the left silent.
std::string wav(int frames, int channels = 1, std::int16_t right = 0, std::uint32_t rate = 44100) {
  // WAV numbers are stored lowest byte first. The shifts work on values, so the result is the same
  // whatever the machine's own byte order.
  auto u32 = [](std::uint32_t v) {
    return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
  };
  auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  // A frame is one 16-bit sample per channel: 441 mono frames take 882 bytes, 100 stereo frames
  // 400.
  const auto block = static_cast<std::uint16_t>(2 * channels);
  const std::uint32_t data = static_cast<std::uint32_t>(frames) * block;
  std::string samples;
  for (int f = 0; f < frames; ++f)
    samples += channels == 1 ? u16(0) : u16(0) + u16(static_cast<std::uint16_t>(right));
  // The RIFF size counts what follows its own field: 4 bytes of WAVE, 24 of the format chunk and 8
  // of the data header make 36, and the samples come on top.
  return "RIFF" + u32(36 + data) + "WAVEfmt " + u32(16) + u16(1) +
         u16(static_cast<std::uint16_t>(channels)) + u32(rate) + u32(rate * block) + u16(block) +
         u16(16) + "data" + u32(data) + samples;
}

TEST_F(AudioTest, AFileTakesThePlaceOfItsClipAndABrokenOneIsAnError) {
  eng::sdl::SdlAudio open(false, {}, assets.dir / "sounds");
  ASSERT_TRUE(open.open());
  test::write_file(assets.dir / "sounds" / "sndHorn.wav", wav(441));
  const auto sounds =
      eng::sdl::load_sounds({tone("sndHorn"), tone("sndBell", 0.1)}, assets.dir / "sounds", 44100);
  ASSERT_EQ(sounds.size(), 2u);
  const eng::sdl::Pcm& horn = sounds.at("sndHorn").pcm;
  EXPECT_EQ(horn.channels, 1) << "a mono file stays mono";
  EXPECT_EQ(horn.frames(), 441u) << "loaded from the file";
  // The clip is a sounding tone of 220500 samples, so 441 zeros can only have come from the file.
  EXPECT_EQ(std::count(horn.samples.begin(), horn.samples.end(), 0), 441);
  EXPECT_EQ(sounds.at("sndBell").pcm.frames(), 4410u) << "synthesised";

  test::write_file(assets.dir / "sounds" / "sndSiren.wav", wav(100, 2, 8000));
  const eng::sdl::Pcm siren =
      eng::sdl::load_sounds({tone("sndSiren")}, assets.dir / "sounds", 44100).at("sndSiren").pcm;
  EXPECT_EQ(siren.channels, 2) << "a stereo file stays stereo";
  ASSERT_EQ(siren.frames(), 100u);
  // Stereo samples alternate left and right, so index 0 is the silent left channel and index 1 the
  // right.
  EXPECT_EQ(siren.samples[0], 0);
  EXPECT_NEAR(siren.samples[1], 8000, 2);

  test::write_file(assets.dir / "sounds" / "sndSiren.wav", wav(441, 2, 8000, 22050));
  const eng::sdl::Pcm low =
      eng::sdl::load_sounds({tone("sndSiren")}, assets.dir / "sounds", 44100).at("sndSiren").pcm;
  EXPECT_EQ(low.channels, 2);
  EXPECT_NEAR(static_cast<double>(low.frames()), 882, 2) << "a file at half the rate, brought up";
  // 441 frames at 22050 become 882 at 44100, which is 1764 samples. Index 883 is odd, so it is a
  // right sample, and it lies in the middle, away from both ends of the sound.
  EXPECT_NEAR(low.samples[low.samples.size() / 2 + 1], 8000, 80)
      << "within the resampling's ripple";

  // The clip is there to fall back on, yet a file that cannot be read is an error, and the message
  // has to name the file.
  test::write_file(assets.dir / "sounds" / "sndBell.wav", "not a sound");
  try {
    (void)eng::sdl::load_sounds({tone("sndBell", 0.1)}, assets.dir / "sounds", 44100);
    ADD_FAILURE() << "a broken file was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("sndBell.wav"), std::string::npos) << e.what();
  }
}

}  // namespace

// Sounds made on a thread of their own while the game starts: a loop asked for meanwhile
// counts as playing, and starts at the first pump after they are made.
TEST_F(AudioTest, SoundsMadeOnAThreadComeInAtAPumpAndStartTheLoopsAskedForMeanwhile) {
  auto o = test::offscreen_options(assets.dir);
  // In a silent run the loop would not count as playing.
  o.silent = false;
  eng::sdl::SdlPlatform sdl(o, assets.sprites, {});
  // The promise holds the worker back, so the "not made yet" check does not depend on timing.
  // Declared after `sdl`, it is destroyed first, and an abandoned promise wakes its waiters, so
  // leaving the test early does not keep the worker waiting.
  std::promise<void> go;
  std::shared_future<void> made = go.get_future().share();
  sdl.make_sounds([made] {
    made.wait();
    return std::vector<eng::SoundClip>{tone("sndEngine")};
  });
  auto& audio = static_cast<eng::sdl::SdlAudio&>(*sdl.platform().audio);
  audio.play("sndEngine", true);
  EXPECT_TRUE(audio.playing("sndEngine"));
  eng::Input input;
  (void)sdl.pump(input);
  EXPECT_EQ(audio.channels_playing("sndEngine"), 0) << "not made yet";
  go.set_value();
  // After the promise is kept the worker still needs a moment, and its sounds come in only at a
  // pump. The limit of 400 rounds of 5 ms, about two seconds, turns a loop that never starts into
  // a failure instead of a hang.
  for (int i = 0; i < 400 && audio.channels_playing("sndEngine") == 0; ++i) {
    SDL_Delay(5);
    (void)sdl.pump(input);
  }
  EXPECT_EQ(audio.channels_playing("sndEngine"), 1);
  audio.stop_all();
}
