// The executable writes out the game's sounds as files that the game, or any sound editor,
// reads back.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "../../temp_path.hpp"
#include "game/sounds/sound_bank.hpp"

namespace fs = std::filesystem;

namespace {

class ExportSounds : public testing::Test {
 protected:
  fs::path dir = test::test_temp_path("export");
  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  struct Outcome {
    int status;
    std::string err;
  };
  // Runs the game with `args`, keeping its standard error.
  Outcome run(const std::string& args) {
    const fs::path err = dir / "stderr.txt";
    const std::string cmd = "timeout 60 " + std::string(SF_EXECUTABLE) + " " + args + " 2>" +
                            err.string() + " >/dev/null";
    const int status = std::system(cmd.c_str());
    std::ifstream in(err);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            std::string(std::istreambuf_iterator<char>(in), {})};
  }
  static std::string bytes_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(ExportSounds, EverySoundIsAWavFileNamedAsTheFileThatWouldReplaceIt) {
  const fs::path out = dir / "new" / "sounds";  // made where it is missing
  const Outcome r = run("--export-sounds " + out.string());
  ASSERT_EQ(r.status, 0) << r.err;
  std::set<std::string> expected, written;
  for (const std::string& name : game::sound_names()) expected.insert(name + ".wav");
  for (const auto& entry : fs::directory_iterator(out))
    written.insert(entry.path().filename().string());
  EXPECT_EQ(written, expected);

  // Each reads back through SDL's loader, which the game's own loading of replacements uses,
  // as the sound the game makes: mono at its rate, every sample within one 16-bit step.
  for (const eng::SoundClip& clip : game::make_sound_bank()) {
    SCOPED_TRACE(clip.name);
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    const fs::path file = out / (clip.name + ".wav");
    ASSERT_NE(SDL_LoadWAV(file.string().c_str(), &spec, &data, &length), nullptr) << SDL_GetError();
    EXPECT_EQ(spec.freq, clip.rate);
    EXPECT_EQ(spec.channels, 1);
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    ASSERT_EQ(length, clip.samples.size() * 2);
    const auto* pcm = reinterpret_cast<const Sint16*>(data);
    std::size_t off = 0;
    for (std::size_t i = 0; i < clip.samples.size(); ++i)
      if (std::fabs(pcm[i] - clip.samples[i] * 32767) > 1) ++off;
    EXPECT_EQ(off, 0u);
    SDL_FreeWAV(data);
  }

  // A second export writes over the first, file for file the same.
  const std::string before = bytes_of(out / "sndTankShot.wav");
  std::ofstream(out / "sndMG.wav") << "an old take";
  ASSERT_EQ(run("--export-sounds " + out.string()).status, 0);
  EXPECT_EQ(bytes_of(out / "sndTankShot.wav"), before);
  EXPECT_EQ(bytes_of(out / "sndMG.wav").substr(0, 4), "RIFF");
}

TEST_F(ExportSounds, AFolderThatCannotBeMadeStopsTheRunAndSaysWhy) {
  std::ofstream(dir / "taken") << "a file, not a folder";
  for (const fs::path& out : {dir / "taken", dir / "taken" / "sounds"}) {
    SCOPED_TRACE(out.string());
    const Outcome r = run("--export-sounds " + out.string());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot make the folder " + out.string()), std::string::npos) << r.err;
  }
  const Outcome empty = run("--export-sounds ''");
  EXPECT_EQ(empty.status, 2);
  EXPECT_NE(empty.err.find("--export-sounds needs a name"), std::string::npos) << empty.err;
}

}  // namespace
