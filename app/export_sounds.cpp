/*
 * Renders the game's whole sound bank in memory and writes each clip as a WAV file into one
 * folder, stopping at the first failure with an exception.
 */
#include "app/export_sounds.hpp"

#include <iostream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/file_commit.hpp"
#include "engine/wav.hpp"
#include "game/sounds/sound_bank.hpp"

namespace app {

int export_sounds(const std::filesystem::path& dir) {
  std::error_code ec;
  // A folder that already exists is no error here, so an export can be repeated into it.
  std::filesystem::create_directories(dir, ec);
  if (ec || !std::filesystem::is_directory(dir))
    throw std::runtime_error("cannot make the folder " + dir.string() +
                             (ec ? ": " + ec.message() : ": something else is there"));
  // Whole, the title music too: the files are the sounds as the game plays them.
  const auto bank = game::make_sound_bank(game::Music::Rendered);
  for (const eng::SoundClip& clip : bank) {
    const auto file = dir / (clip.name + ".wav");
    std::string why;
    // Clips written before a failure stay in the folder; the exception names the one that failed.
    if (!eng::commit_file(file, eng::wav_file(clip.samples, clip.rate), &why))
      throw std::runtime_error("cannot write " + file.string() + ": " + why);
  }
  std::cout << "steelfront: wrote " << bank.size() << " sounds to " << dir.string() << '\n';
  return 0;
}

}  // namespace app
