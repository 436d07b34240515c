#pragma once
// A draw back-end that only counts sprites, so a benchmark measures the world's gathering and
// sorting of what it draws but no drawing.
#include "engine/draw.hpp"

namespace bench {

class CountingDraw final : public eng::DrawBackend {
 public:
  long sprites = 0;
  void begin_frame(const eng::View&) override {}
  void begin_layer(eng::Layer) override {}
  void end_frame() override {}
  void sprite(const eng::SpriteDraw&) override { ++sprites; }
  void rect(const eng::Rect&, eng::Color, double, bool) override {}
  void round_rect(const eng::Rect&, double, eng::Color, double, bool) override {}
  void line(eng::Vec2, eng::Vec2, double, eng::Color, double) override {}
  void circle(eng::Vec2, double, eng::Color, double, bool) override {}
  void text(eng::Vec2, std::string_view, const eng::TextStyle&) override {}
};

}  // namespace bench
