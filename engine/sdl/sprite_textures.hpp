#pragma once
// Every sprite of the catalogue rasterised from its SVG at the output's pixel scale, one
// texture per frame (so that filtering never bleeds a neighbouring frame in). Every drawing is
// read and checked at start-up; it is rasterised then too, on several threads, or, when asked,
// the first time it is drawn or through rasterise_next(), so that a first frame waits only for
// what it shows. Rasterised pictures may be kept in a cache folder (see sprite_cache.hpp).
#include <filesystem>
#include <string>
#include <vector>

#include "engine/sdl/sdl_handles.hpp"
#include "engine/sdl/sprite_cache.hpp"
#include "engine/sprites.hpp"

namespace eng::sdl {

struct SpriteTexture {
  std::vector<TexturePtr> frames;
  double reach = 0;  // farthest corner of a cell from the origin, in sprite units
};

class SpriteTextures {
 public:
  // Throws std::runtime_error naming the first file that is missing, is not a whole drawing or
  // (rasterising now) does not rasterise. Rasterised pictures are kept in `cache_dir`; an
  // empty one keeps none.
  SpriteTextures(SDL_Renderer* renderer, const SpriteCatalog& catalog,
                 const std::filesystem::path& dir, double scale, bool rasterise_now = true,
                 const std::filesystem::path& cache_dir = {});

  // Null for an id outside the catalogue. Rasterises the sprite if it is not yet; throws as
  // the constructor does if it does not rasterise.
  [[nodiscard]] const SpriteTexture* get(SpriteId id);
  // Rasterises one more of the sprites not rasterised yet; false once none is left.
  bool rasterise_next();
  // The scene changed. A large picture (the title, the credits, the prize wheel) that the
  // scene just left did not draw gives up its textures, to be rasterised again (from the cache
  // folder where it is kept) when next drawn. True when any did: their textures' addresses may
  // be taken again.
  bool let_go_of_unshown_pictures();

 private:
  void rasterise(SpriteId id);
  // Sprite `id`'s textures, cut from its strip.
  void upload(SpriteId id, SDL_Surface& strip);

  SDL_Renderer* renderer_;
  const SpriteCatalog& catalog_;
  std::filesystem::path dir_;
  double scale_;
  SpriteCache cache_;
  std::vector<SpriteTexture> sprites_;
  std::vector<std::string> drawings_;  // the SVG text of each sprite not rasterised yet
  std::vector<bool> done_;
  std::vector<bool> drawn_;   // in the scene being shown
  std::vector<bool> let_go_;  // rasterised once, then let go
  bool drew_any_ = false;
  SpriteId next_ = 0;  // where rasterise_next() looks first
};

}  // namespace eng::sdl
