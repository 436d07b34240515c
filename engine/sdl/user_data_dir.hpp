#pragma once
#include <filesystem>

namespace eng::sdl {

// The platform's per-user folder for the game's data (created if missing). Throws
// std::runtime_error when the platform has none.
std::filesystem::path user_data_dir();

}  // namespace eng::sdl
