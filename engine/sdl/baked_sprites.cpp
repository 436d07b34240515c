/*
 * Draws a repeated sprite quad as one plain copy of a texture rendered beforehand. draw() looks
 * the quad up by texture, corners and colour; an unknown look waits in seen_ and moves to baked_
 * when it turns up again in a later frame and make_room() leaves a slot. A false return means
 * nothing was drawn. Frame numbers decide both what is baked and what is evicted, so they must not
 * go backwards.
 */
#include "engine/sdl/baked_sprites.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace eng::sdl {

std::size_t BakedSprites::LookHash::operator()(const Look& k) const {
  std::size_t h =
      std::hash<const void*>{}(k.texture) ^ (std::size_t{k.color} * 0x9e3779b97f4a7c15ull);
  for (float c : k.corners) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &c, sizeof bits);  // the web's libc++ has no std::bit_cast
    h = (h ^ bits) * 0x100000001b3ull;
  }
  return h;
}

bool BakedSprites::draw(SDL_Texture* texture, const SDL_FPoint (&corners)[4], SDL_Color color,
                        SDL_FPoint at, std::uint64_t frame) {
  // The colour is packed as red, green, blue, alpha from the top byte down: {255, 128, 0, 64}
  // becomes 0xFF800040.
  Look look{texture,
            {},
            (Uint32{color.r} << 24) | (Uint32{color.g} << 16) | (Uint32{color.b} << 8) | color.a};
  for (int i = 0; i < 4; ++i) {
    look.corners[2 * i] = corners[i].x;
    look.corners[2 * i + 1] = corners[i].y;
  }
  auto it = baked_.find(look);
  if (it == baked_.end()) {
    auto [first, fresh] = seen_.try_emplace(look, frame);
    // The purge keeps looks first seen in this frame or the one before: in frame 10, those from
    // frame 8 or earlier go.
    if (fresh) {
      // What is not drawn again by the next frame was moving; forget it.
      if (seen_.size() > 4 * capacity_)
        std::erase_if(seen_, [&](const auto& s) { return s.second + 1 < frame; });
      return false;
    }
    // Corners are relative to `at`, so two equal sprites in one frame share a look; the second
    // does not prove that it stands still.
    if (first->second == frame) return false;
    make_room(frame);
    // make_room() frees nothing when every kept picture was drawn in this frame, and a capacity of
    // 0 ends here too.
    if (baked_.size() >= capacity_) return false;
    Baked b;
    if (!bake(look, corners, color, b)) return false;
    seen_.erase(first);
    it = baked_.emplace(look, std::move(b)).first;
  }
  Baked& b = it->second;
  b.drawn = frame;
  // Rounding before adding the whole offset keeps the copy unscaled on whole pixels: at.x 10.6
  // with b.x -4 starts at 7.
  const SDL_Rect to{static_cast<int>(std::lround(at.x)) + b.x,
                    static_cast<int>(std::lround(at.y)) + b.y, b.w, b.h};
  SDL_RenderCopy(renderer_, b.texture.get(), nullptr, &to);
  return true;
}

void BakedSprites::make_room(std::uint64_t frame) {
  if (baked_.size() < capacity_) return;
  auto oldest = baked_.end();
  for (auto it = baked_.begin(); it != baked_.end(); ++it)
    if (it->second.drawn != frame &&
        (oldest == baked_.end() || it->second.drawn < oldest->second.drawn))
      oldest = it;
  if (oldest != baked_.end()) baked_.erase(oldest);
}

bool BakedSprites::bake(const Look& look, const SDL_FPoint (&corners)[4], SDL_Color color,
                        Baked& out) {
  float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
  for (const SDL_FPoint& p : corners) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  // Rounding outwards keeps partly covered edge pixels: corners from -3.2 to 4.1 give x -4 and w
  // 9.
  out.x = static_cast<int>(std::floor(x0));
  out.y = static_cast<int>(std::floor(y0));
  out.w = static_cast<int>(std::ceil(x1)) - out.x;
  out.h = static_cast<int>(std::ceil(y1)) - out.y;
  if (out.w <= 0 || out.h <= 0) return false;
  out.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      out.w, out.h));
  if (!out.texture) return false;
  SDL_SetTextureBlendMode(out.texture.get(), SDL_BLENDMODE_BLEND);
  // Baking can happen while another texture is being drawn into, so the target is put back
  // afterwards.
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, out.texture.get());
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  // Copied, not blended, into the clear texture: it keeps the tinted colours and their alpha
  // as they are, to be blended once when the picture is drawn.
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(look.texture, &mode);
  SDL_SetTextureBlendMode(look.texture, SDL_BLENDMODE_NONE);
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  const auto dx = static_cast<float>(out.x), dy = static_cast<float>(out.y);
  const SDL_Vertex v[4] = {{{corners[0].x - dx, corners[0].y - dy}, color, {0, 0}},
                           {{corners[1].x - dx, corners[1].y - dy}, color, {1, 0}},
                           {{corners[2].x - dx, corners[2].y - dy}, color, {1, 1}},
                           {{corners[3].x - dx, corners[3].y - dy}, color, {0, 1}}};
  SDL_RenderGeometry(renderer_, look.texture, v, 4, kIndices, 6);
  // Other draws share the source texture, so its own blend mode must return.
  SDL_SetTextureBlendMode(look.texture, mode);
  SDL_SetRenderTarget(renderer_, target);
  return true;
}

}  // namespace eng::sdl
