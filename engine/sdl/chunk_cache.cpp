/*
 * Keeps a bounded pool of target textures, matched by key and size, and uses the frame each was
 * last shown in to choose which to hand over.
 */
#include "engine/sdl/chunk_cache.hpp"

namespace eng::sdl {

const ChunkCache::Chunk* ChunkCache::find(ChunkKey key, int w, int h) const {
  for (const Chunk& c : chunks_)
    if (c.key == key && c.w == w && c.h == h) return &c;
  return nullptr;
}

ChunkCache::Chunk* ChunkCache::take(ChunkKey key, int w, int h, std::uint64_t frame) {
  Chunk* oldest = nullptr;
  for (Chunk& c : chunks_) {
    if (c.key == key && c.w == w && c.h == h) {
      c.shown = frame;
      return &c;
    }
    // A chunk already shown in this frame is never taken over.
    if (c.shown != frame && (!oldest || c.shown < oldest->shown)) oldest = &c;
  }
  Chunk* c = nullptr;
  if (chunks_.size() < capacity_) {
    c = &chunks_.emplace_back();
  } else if (oldest) {
    c = oldest;
  } else {
    return nullptr;
  }
  // A texture of the right size is reused with its old pixels, which is why painted is reset
  // below.
  if (!c->texture || c->w != w || c->h != h) {
    c->texture.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!c->texture) {
      chunks_.erase(chunks_.begin() + (c - chunks_.data()));
      return nullptr;
    }
    // A square is opaque: it is painted over the bare ground colour.
    SDL_SetTextureBlendMode(c->texture.get(), SDL_BLENDMODE_NONE);
    c->w = w;
    c->h = h;
  }
  c->key = key;
  c->painted = false;
  c->shown = frame;
  return c;
}

}  // namespace eng::sdl
