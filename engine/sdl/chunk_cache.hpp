#pragma once
// Render-target textures that keep squares of a cached layer, a bounded number of them: when
// another square is asked for, the one least recently shown gives up its texture.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/draw.hpp"
#include "engine/sdl/sdl_handles.hpp"

namespace eng::sdl {

class ChunkCache {
 public:
  struct Chunk {
    ChunkKey key;
    std::uint64_t version = 0;
    bool painted = false;     // whether the texture holds the picture of `version`
    std::uint64_t shown = 0;  // the frame it was last shown in
    int w = 0, h = 0;
    TexturePtr texture;
  };

  ChunkCache(SDL_Renderer* renderer, std::size_t capacity)
      : renderer_(renderer), capacity_(capacity) {
    chunks_.reserve(capacity);  // chunks stay where they are
  }

  // The texture of `key`, w x h pixels, marked as shown in `frame`: the one it had if it is
  // still kept, else a texture taken from the square shown longest ago (unpainted). Null when
  // every kept texture is shown in this frame already or no texture can be made.
  [[nodiscard]] Chunk* take(ChunkKey key, int w, int h, std::uint64_t frame);
  // The texture kept for `key` at w x h, if any, without marking it shown.
  [[nodiscard]] const Chunk* find(ChunkKey key, int w, int h) const;
  // Forgets every picture (the renderer lost them, or the scene changed); the textures stay,
  // to be painted again.
  void clear() {
    for (Chunk& c : chunks_) {
      c.painted = false;
      c.shown = 0;
      c.key = {-1, 0, 0};
    }
  }
  [[nodiscard]] std::size_t size() const { return chunks_.size(); }

 private:
  SDL_Renderer* renderer_;
  std::size_t capacity_;
  std::vector<Chunk> chunks_;
};

}  // namespace eng::sdl
