#pragma once
// What a minimal program does to draw the frames of a fight that the game drew: the same
// sprites, text, shapes and ground squares, straight into the window with bare SDL calls, with
// none of the back-end's own work (culling, baking, recording the frame, the frame texture).
// The frames come recorded; a square is painted, from what the game painted into it, the
// first time it is shown after the squares were forgotten, as the game paints its own.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <tuple>
#include <vector>

#include "engine/draw.hpp"
#include "engine/sdl/frame_record.hpp"
#include "engine/sdl/sdl_handles.hpp"
#include "engine/sdl/shape_mesh.hpp"
#include "engine/sdl/sprite_textures.hpp"
#include "engine/sdl/text_cache.hpp"

namespace bench {

// A square of a cached layer as it looked: its key and version.
using SquareLook = std::tuple<int, int, int, std::uint64_t>;

// Frames as the game asked for them, and what was painted into each square it showed.
struct RecordedFight {
  std::vector<eng::sdl::FrameRecord> frames;
  std::map<SquareLook, eng::sdl::FrameRecord> squares;
};

// A back-end that draws nothing and records every frame, and each square's painting once.
class FightRecorder final : public eng::DrawBackend {
 public:
  explicit FightRecorder(RecordedFight& out) : out_(out) {}
  void begin_frame(const eng::View& view) override;
  void begin_layer(eng::Layer layer) override { frame().layer(layer); }
  void end_frame() override { frame().end(); }
  void cached_layer(eng::ChunkKey key, const eng::Rect& area, std::uint64_t version,
                    const std::function<void(eng::Canvas&)>& paint) override;
  void draw_backdrop(double brightness) override { frame().backdrop(brightness); }
  void sprite(const eng::SpriteDraw& s) override { frame().sprite(s); }
  void rect(const eng::Rect& r, eng::Color c, double alpha, bool outline) override {
    frame().rect(r, c, alpha, outline);
  }
  void round_rect(const eng::Rect& r, double radius, eng::Color c, double alpha,
                  bool outline) override {
    frame().round_rect(r, radius, c, alpha, outline);
  }
  void line(eng::Vec2 a, eng::Vec2 b, double width, eng::Color c, double alpha) override {
    frame().line(a, b, width, c, alpha);
  }
  void circle(eng::Vec2 centre, double radius, eng::Color c, double alpha, bool outline) override {
    frame().circle(centre, radius, c, alpha, outline);
  }
  void text(eng::Vec2 pos, std::string_view text, const eng::TextStyle& style) override {
    frame().text(pos, text, style);
  }

 private:
  eng::sdl::FrameRecord& frame() { return out_.frames.back(); }
  RecordedFight& out_;
};

class MinimalDraw final : public eng::DrawBackend {
 public:
  MinimalDraw(SDL_Renderer* renderer, const eng::SpriteCatalog& catalog,
              const std::filesystem::path& assets, const RecordedFight& fight);

  // Frame i of the fight, drawn and presented.
  void draw(std::size_t i) { fight_.frames[i].replay(*this); }

  void begin_frame(const eng::View& view) override;
  void begin_layer(eng::Layer layer) override;
  void end_frame() override;
  void cached_layer(eng::ChunkKey key, const eng::Rect& area, std::uint64_t version,
                    const std::function<void(eng::Canvas&)>& paint) override;
  void forget_cached_layers() override;
  void sprite(const eng::SpriteDraw& s) override;
  void rect(const eng::Rect& r, eng::Color c, double alpha, bool outline) override;
  void round_rect(const eng::Rect& r, double radius, eng::Color c, double alpha,
                  bool outline) override;
  void line(eng::Vec2 a, eng::Vec2 b, double width, eng::Color c, double alpha) override;
  void circle(eng::Vec2 centre, double radius, eng::Color c, double alpha, bool outline) override;
  void text(eng::Vec2 pos, std::string_view text, const eng::TextStyle& style) override;

 private:
  [[nodiscard]] eng::Vec2 px(eng::Vec2 p) const { return {(p.x - ox_) * sx_, (p.y - oy_) * sy_}; }
  [[nodiscard]] eng::Rect px(const eng::Rect& r) const {
    return {(r.left - ox_) * sx_, (r.top - oy_) * sy_, (r.right - ox_) * sx_,
            (r.bottom - oy_) * sy_};
  }
  void shape(bool outline, eng::Color c, double alpha);

  SDL_Renderer* renderer_;
  const eng::SpriteCatalog& catalog_;
  const RecordedFight& fight_;
  eng::sdl::SpriteTextures sprites_;
  eng::sdl::TextCache text_;
  eng::sdl::ShapeMesh mesh_;
  std::vector<SDL_FPoint> corners_;
  std::map<SquareLook, eng::sdl::TexturePtr> squares_;
  std::vector<eng::sdl::TexturePtr> spare_;
  SDL_Texture* painting_ = nullptr;  // the square being painted, if one is
  eng::View view_;
  double ox_ = 0, oy_ = 0, sx_ = 1, sy_ = 1;
};

}  // namespace bench
