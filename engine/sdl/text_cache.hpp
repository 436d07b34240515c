#pragma once
// The five fonts and the lines of text drawn with them, rasterised once and kept while they
// are used: a HUD that draws the same numbers every frame rasterises them once. The lines kept
// are bounded in number and in pixels, so that a long battle's ever-changing figures do not
// pile up.
#include <array>
#include <cstddef>
#include <filesystem>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/draw.hpp"
#include "engine/sdl/sdl_handles.hpp"

namespace eng::sdl {

struct FontSpec {
  const char* file;  // under assets/fonts/
  int size_px;       // at the GUI's own scale
};

// Large enough to read on a phone held sideways at arm's length (22 GUI units are 12 CSS
// pixels on a phone 390 high), and every panel and button keeps its text inside: button
// labels, titles and banners; the HUD's line and the cards' lines; small print; briefings;
// notices and the HUD's counters.
inline constexpr std::array<FontSpec, 5> kFonts{{
    {"DejaVuSans-Bold.ttf", 24},
    {"DejaVuSans.ttf", 22},
    {"DejaVuSans.ttf", 22},
    {"DejaVuSans.ttf", 24},
    {"DejaVuSans.ttf", 26},
}};

// One line rasterised in white (drawn in any colour through the vertex colours).
struct TextLine {
  SDL_Texture* texture = nullptr;  // null for an empty line
  int w = 0, h = 0;                // pixels
};

class TextCache {
 public:
  // Opens the fonts at `scale` pixels per GUI unit. Throws std::runtime_error naming a font
  // file that does not open. At most `capacity` lines are kept and, beyond the one drawn last,
  // `pixel_budget` pixels of them at the GUI's scale (half a megapixel, two megabytes: more than
  // the texts of any one screen).
  TextCache(SDL_Renderer* renderer, const std::filesystem::path& fonts_dir, double scale,
            std::size_t capacity = 512, long long pixel_budget = 1 << 19);

  // The line (without line breaks) in `font`; valid until the next call.
  const TextLine& line(Font font, std::string_view text);
  // Distance between baselines, in pixels.
  [[nodiscard]] int line_skip(Font font) const;

  [[nodiscard]] std::size_t size() const { return entries_.size(); }
  [[nodiscard]] long long rasterised() const { return rasterised_; }
  // Pixels of the lines kept.
  [[nodiscard]] long long pixels() const { return pixels_; }

 private:
  struct Entry {
    std::string key;
    TexturePtr texture;
    TextLine line;
  };
  [[nodiscard]] TTF_Font* font(Font f) const { return fonts_[static_cast<std::size_t>(f)].get(); }
  TextLine rasterise(Font font, const std::string& text, TexturePtr& owner);
  [[nodiscard]] static long long area(const TextLine& line);

  SDL_Renderer* renderer_;
  std::array<FontPtr, kFonts.size()> fonts_;
  std::size_t capacity_;
  long long pixel_budget_;
  long long pixels_ = 0;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
  long long rasterised_ = 0;
};

}  // namespace eng::sdl
