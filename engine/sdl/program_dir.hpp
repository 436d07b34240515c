#pragma once
#include <filesystem>
#include <optional>

namespace eng::sdl {

// The folder the running program was started from (SDL's base path), or nothing where the
// platform cannot tell.
[[nodiscard]] std::optional<std::filesystem::path> program_dir();

}  // namespace eng::sdl
