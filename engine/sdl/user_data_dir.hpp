#pragma once
#include <filesystem>

namespace eng::sdl {

// Where the game keeps its save file on this machine (the platform's per-user folder for
// applications, made if missing); the current folder where the platform has none.
[[nodiscard]] std::filesystem::path user_data_dir();

// Where the game keeps rasterised sprites: $XDG_CACHE_HOME/steelfront/sprites, else
// ~/.cache/steelfront/sprites; empty (nowhere) where neither is known, and on the web.
[[nodiscard]] std::filesystem::path default_sprite_cache();

}  // namespace eng::sdl
