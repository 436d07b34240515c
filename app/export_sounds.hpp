#pragma once
#include <filesystem>

namespace app {

// Writes every sound the game makes into `dir` as NAME.wav, the names under which a file in
// assets/sounds/ takes a sound's place, so that they can be heard, measured or reworked there.
// Makes `dir` where it is missing. Returns the exit code; throws std::runtime_error naming what
// could not be written.
int export_sounds(const std::filesystem::path& dir);

}  // namespace app
