#pragma once
// A draw back-end that only counts sprites, so a benchmark measures the world's gathering and
// sorting of what it draws but no drawing. Like the window's back-end, it keeps each square of
// the cached ground layer until its version changes, and paints it only then.
#include <map>
#include <tuple>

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
  void cached_layer(eng::ChunkKey key, const eng::Rect& area, std::uint64_t version,
                    const std::function<void(eng::Canvas&)>& paint) override {
    auto [it, fresh] = kept_.try_emplace(std::make_tuple(key.layer, key.col, key.row), version);
    if (!fresh && it->second == version) return;
    it->second = version;
    eng::DrawBackend::cached_layer(key, area, version, paint);
  }
  void forget_cached_layers() override { kept_.clear(); }

 private:
  std::map<std::tuple<int, int, int>, std::uint64_t> kept_;
};

}  // namespace bench
