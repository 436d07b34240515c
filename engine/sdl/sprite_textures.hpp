#pragma once
// Every sprite of the catalogue rasterised from its SVG at start-up, at the output's pixel
// scale, one texture per frame (so that filtering never bleeds a neighbouring frame in).
#include <filesystem>
#include <vector>

#include "engine/sdl/sdl_handles.hpp"
#include "engine/sprites.hpp"

namespace eng::sdl {

struct SpriteTexture {
  std::vector<TexturePtr> frames;
  double reach = 0;  // farthest corner of a cell from the origin, in sprite units
};

class SpriteTextures {
 public:
  // Throws std::runtime_error naming the first file that is missing or does not rasterise.
  // Rasterised pictures are kept in `cache_dir` (see sprite_cache.hpp); empty keeps none.
  SpriteTextures(SDL_Renderer* renderer, const SpriteCatalog& catalog,
                 const std::filesystem::path& dir, double scale,
                 const std::filesystem::path& cache_dir = {});

  // Null for an id outside the catalogue.
  [[nodiscard]] const SpriteTexture* get(SpriteId id) const {
    return id >= 0 && id < static_cast<SpriteId>(sprites_.size()) ? &sprites_[id] : nullptr;
  }

 private:
  std::vector<SpriteTexture> sprites_;
};

}  // namespace eng::sdl
