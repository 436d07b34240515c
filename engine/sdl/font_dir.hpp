#pragma once
#include <filesystem>

namespace eng::sdl {

// Where the game's fonts are: fonts/ of its assets when they hold them (the build tree, the
// tarball, the web page), else the system's DejaVu folder, which the Debian package depends on.
[[nodiscard]] std::filesystem::path font_dir(const std::filesystem::path& assets);

}  // namespace eng::sdl
