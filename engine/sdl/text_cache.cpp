/*
 * Turns text into SDL textures on demand and keeps them in a list ordered by last use, with a hash
 * index from key to list node. A lookup in line() either moves a found entry to the front or
 * rasterises a new one there, then drops entries from the back until the count and pixel limits
 * hold. pixels_ has to follow each insertion and removal, since the eviction loop relies on it.
 */
#include "engine/sdl/text_cache.hpp"

#include <cmath>
#include <stdexcept>

namespace eng::sdl {

TextCache::TextCache(SDL_Renderer* renderer, const std::filesystem::path& fonts_dir, double scale,
                     std::size_t capacity, long long pixel_budget)
    : renderer_(renderer),
      capacity_(capacity),
      pixel_budget_(std::llround(static_cast<double>(pixel_budget) * scale * scale)) {
  for (std::size_t i = 0; i < kFonts.size(); ++i) {
    const auto file = fonts_dir / kFonts[i].file;
    const int px = static_cast<int>(std::lround(kFonts[i].size_px * scale));
    fonts_[i].reset(TTF_OpenFont(file.string().c_str(), px));
    if (!fonts_[i])
      throw std::runtime_error("fonts: cannot open " + file.string() + ": " + TTF_GetError());
  }
}

long long TextCache::area(const TextLine& line) { return static_cast<long long>(line.w) * line.h; }

int TextCache::line_skip(Font f) const { return TTF_FontLineSkip(font(f)); }

TextLine TextCache::rasterise(Font f, const std::string& text, TexturePtr& owner) {
  ++rasterised_;
  const SurfacePtr surface(
      TTF_RenderUTF8_Blended(font(f), text.c_str(), SDL_Color{255, 255, 255, 255}));
  // A failure gives a line with no texture and zero size, which line() still keeps, so the same
  // text is not tried again until its entry is evicted.
  if (!surface) return {};
  owner.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!owner) return {};
  SDL_SetTextureBlendMode(owner.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(owner.get(), SDL_ScaleModeLinear);
  return {owner.get(), surface->w, surface->h};
}

const TextLine& TextCache::line(Font f, std::string_view text) {
  static const TextLine empty;
  if (text.empty()) return empty;
  std::string key;
  key.reserve(text.size() + 1);
  // The font's digit leads the key, so the same text in two fonts gets two entries.
  key.push_back(static_cast<char>('0' + static_cast<int>(f)));
  key.append(text);
  if (auto it = index_.find(key); it != index_.end()) {
    // splice relinks the node without copying it, so the iterator held in index_ stays valid.
    entries_.splice(entries_.begin(), entries_, it->second);
    return it->second->line;
  }
  entries_.push_front({key, nullptr, {}});
  Entry& e = entries_.front();
  e.line = rasterise(f, key.substr(1), e.texture);
  pixels_ += area(e.line);
  index_.emplace(std::move(key), entries_.begin());
  // The least recently drawn lines make room; the new one stays whatever its size.
  while (entries_.size() > 1 && (entries_.size() > capacity_ || pixels_ > pixel_budget_)) {
    pixels_ -= area(entries_.back().line);
    index_.erase(entries_.back().key);
    entries_.pop_back();
  }
  return e.line;
}

}  // namespace eng::sdl
