/*
 * Supplies the default behaviour for back-ends that keep no pictures and measure no text. The
 * default cached layer wraps the canvas in a filter and runs the caller's paint function through
 * it, so sprites are tested against the square and other shapes go straight on.
 */
#include "engine/draw.hpp"

namespace eng {
namespace {

// Passes on the sprites whose position lies inside one square, and every other drawing.
class PiecesInside final : public Canvas {
 public:
  PiecesInside(Canvas& to, const Rect& area) : to_(to), area_(area) {}
  void sprite(const SpriteDraw& s) override {
    // Only the position counts, not the sprite's extent: with an area from 0 to 256, a wide sprite
    // at x 260 is skipped here even if it reaches back to 250.
    if (area_.contains(s.pos)) to_.sprite(s);
  }
  void rect(const Rect& r, Color c, double alpha, bool outline) override {
    to_.rect(r, c, alpha, outline);
  }
  void round_rect(const Rect& r, double radius, Color c, double alpha, bool outline) override {
    to_.round_rect(r, radius, c, alpha, outline);
  }
  void line(Vec2 a, Vec2 b, double width, Color c, double alpha) override {
    to_.line(a, b, width, c, alpha);
  }
  void circle(Vec2 centre, double radius, Color c, double alpha, bool outline) override {
    to_.circle(centre, radius, c, alpha, outline);
  }
  void text(Vec2 pos, std::string_view text, const TextStyle& style) override {
    to_.text(pos, text, style);
  }

 private:
  Canvas& to_;
  Rect area_;
};

}  // namespace

void paint_pieces_inside(Canvas& canvas, const Rect& area,
                         const std::function<void(Canvas&)>& paint) {
  PiecesInside inside(canvas, area);
  // The filter lives on this stack frame, so `paint` must not keep the reference it gets.
  paint(inside);
}

// Key and version go unused because nothing is kept: `paint` runs on every call.
void DrawBackend::cached_layer(ChunkKey, const Rect& area, std::uint64_t,
                               const std::function<void(Canvas&)>& paint) {
  paint_pieces_inside(*this, area, paint);
}

const std::vector<Rect>& DrawBackend::drawn_panels() const {
  // Static, so the returned reference stays valid after the call.
  static const std::vector<Rect> kNone;
  return kNone;
}

const std::vector<DrawnText>& DrawBackend::drawn_texts() const {
  static const std::vector<DrawnText> kNone;
  return kNone;
}

}  // namespace eng
