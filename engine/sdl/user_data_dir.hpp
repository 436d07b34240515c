#pragma once
#include <filesystem>

namespace eng::sdl {

// Where the game keeps its save file on this machine (the platform's per-user folder for
// applications, made if missing); the current folder where the platform has none.
[[nodiscard]] std::filesystem::path user_data_dir();

}  // namespace eng::sdl
