#pragma once
// Rasterised sprites kept in the user's cache folder under a hash of the drawing's bytes and
// the size it is rasterised at, so that a start after the first reads pixels instead of
// rasterising every SVG. A changed drawing has another hash, so an artist's edit shows at the
// next start; an entry that is missing, short or unreadable is rasterised anew.
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/sdl/sdl_handles.hpp"

namespace eng::sdl {

// The key of a drawing rasterised at w x h pixels (with the rasteriser's version in it).
[[nodiscard]] std::uint64_t sprite_key(std::string_view svg, int w, int h);

class SpriteCache {
 public:
  // An empty folder keeps nothing.
  explicit SpriteCache(std::filesystem::path dir) : dir_(std::move(dir)) {}
  // The kept picture of `key`, or null.
  [[nodiscard]] SurfacePtr load(std::uint64_t key) const;
  // Keeps the picture, written whole under a temporary name and then renamed, so that a
  // killed start leaves no half entry. Failing to write only costs the next start its time.
  void store(std::uint64_t key, SDL_Surface& picture) const;

 private:
  [[nodiscard]] std::filesystem::path file(std::uint64_t key) const;
  std::filesystem::path dir_;
};

}  // namespace eng::sdl
