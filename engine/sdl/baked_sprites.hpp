#pragma once
// Turned, tinted or faded sprites baked into textures of their own, for the software
// renderer: it fills turned triangles and tinted copies several times more slowly than plain
// upright copies, and a battle view holds a few hundred turned, shadowed trees that stand
// still. A look is baked the second frame it is drawn, so that what turns or fades from frame
// to frame is drawn as it is and only what stands still is kept; the least recently drawn
// looks give way when too many are kept.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/sdl/sdl_handles.hpp"

namespace eng::sdl {

class BakedSprites {
 public:
  BakedSprites(SDL_Renderer* renderer, std::size_t capacity)
      : renderer_(renderer), capacity_(capacity) {}

  // Draws `texture` on the quad `corners` (target pixels from `at`, the sprite's position on
  // the target), modulated by `color`, from its baked picture put at `at` rounded to whole
  // pixels. False when the look is not baked (yet): the caller draws the quad itself.
  bool draw(SDL_Texture* texture, const SDL_FPoint (&corners)[4], SDL_Color color, SDL_FPoint at,
            std::uint64_t frame);
  // Forgets every picture (the renderer lost them).
  void clear() {
    baked_.clear();
    seen_.clear();
  }

 private:
  struct Look {
    SDL_Texture* texture;
    float corners[8];
    Uint32 color;
    friend bool operator==(const Look&, const Look&) = default;
  };
  struct LookHash {
    std::size_t operator()(const Look& k) const;
  };
  struct Baked {
    TexturePtr texture;
    int x = 0, y = 0, w = 0, h = 0;  // from the rounded position
    std::uint64_t drawn = 0;
  };
  [[nodiscard]] bool bake(const Look& look, const SDL_FPoint (&corners)[4], SDL_Color color,
                          Baked& out);
  void make_room(std::uint64_t frame);

  SDL_Renderer* renderer_;
  std::size_t capacity_;
  std::unordered_map<Look, Baked, LookHash> baked_;
  std::unordered_map<Look, std::uint64_t, LookHash> seen_;  // the frame a look was first drawn
};

}  // namespace eng::sdl
