#pragma once
// Drawing on SDL_Renderer. A frame is drawn 1:1 into a target texture of the GUI size times
// the output scale, then copied once into the window with letterbox bars; drawing through a
// target of fixed size keeps every renderer's placement of rotated copies right whatever the
// window's shape.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/draw.hpp"
#include "engine/sdl/baked_sprites.hpp"
#include "engine/sdl/chunk_cache.hpp"
#include "engine/sdl/sdl_handles.hpp"
#include "engine/sdl/shape_mesh.hpp"
#include "engine/sdl/sprite_textures.hpp"
#include "engine/sdl/text_cache.hpp"

namespace eng::sdl {

// What the battlefield shows where nothing is drawn.
inline constexpr SDL_Color kGroundColor{46, 54, 30, 255};

class SdlDraw final : public DrawBackend {
 public:
  // `scale` is target pixels per GUI unit. Throws std::runtime_error on a bad sprite or font.
  SdlDraw(SDL_Renderer* renderer, double scale, const SpriteCatalog& catalog,
          const std::filesystem::path& assets);
  ~SdlDraw() override;
  SdlDraw(const SdlDraw&) = delete;
  SdlDraw& operator=(const SdlDraw&) = delete;

  void begin_frame(const View& view) override;
  void begin_layer(Layer layer) override;
  void end_frame() override;
  // Each square in view is kept as a texture at the output's scale, painted again only when
  // its version changes, and copied onto the frame.
  void cached_layer(ChunkKey key, const Rect& area, std::uint64_t version,
                    const std::function<void(Canvas&)>& paint) override;
  void forget_cached_layers() override { chunks_.clear(); }
  // The last frame becomes the top backdrop (the frame takes a spare texture in its place,
  // nothing is copied).
  [[nodiscard]] bool push_backdrop() override;
  void pop_backdrop() override;
  void draw_backdrop(double brightness) override;

  void sprite(const SpriteDraw& s) override;
  void rect(const Rect& r, Color c, double alpha, bool outline) override;
  void round_rect(const Rect& r, double radius, Color c, double alpha, bool outline) override;
  void line(Vec2 a, Vec2 b, double width, Color c, double alpha) override;
  void circle(Vec2 centre, double radius, Color c, double alpha, bool outline) override;
  void text(Vec2 pos, std::string_view text, const TextStyle& style) override;

  // The last frame drawn, at the GUI size (1280 x 720). Null on failure.
  [[nodiscard]] SurfacePtr read_frame();
  [[nodiscard]] const TextCache& text_cache() const { return text_; }

 private:
  // Layer units to target pixels.
  struct Transform {
    double ox = 0, oy = 0, sx = 1, sy = 1;
    [[nodiscard]] Vec2 px(Vec2 p) const { return {(p.x - ox) * sx, (p.y - oy) * sy}; }
    [[nodiscard]] Rect px(const Rect& r) const {
      return {(r.left - ox) * sx, (r.top - oy) * sy, (r.right - ox) * sx, (r.bottom - oy) * sy};
    }
  };
  void shape(bool outline, SDL_Color color);
  void quad(SDL_Texture* texture, const SDL_FPoint (&corners)[4], SDL_Color color);
  // Paints a square of a cached layer into its texture, then draws on the frame again.
  void paint_chunk(SDL_Texture* texture, const Rect& area,
                   const std::function<void(Canvas&)>& paint);
  // The renderer tells when target textures lose what they held.
  static int SDLCALL watch_resets(void* self, SDL_Event* event);

  SDL_Renderer* renderer_;
  double scale_;
  TexturePtr frame_;
  // Frames kept under overlays, the top one last; each holds its frame unless the renderer
  // lost its targets since.
  struct Backdrop {
    TexturePtr texture;
    bool holds = true;
  };
  std::vector<Backdrop> backdrops_;
  std::vector<TexturePtr> spare_frames_;  // textures of backdrops let go, for the next ones
  const SpriteCatalog& catalog_;
  SpriteTextures sprites_;
  TextCache text_;
  ShapeMesh mesh_;
  std::vector<SDL_FPoint> corners_;
  Transform layer_;
  Rect visible_;  // what the layer shows, in its own units
  ChunkCache chunks_;
  std::optional<BakedSprites> baked_;  // on the software renderer
  bool painting_chunk_ = false;
  std::uint64_t frames_ = 0;
  std::atomic<bool> targets_lost_{false};
};

}  // namespace eng::sdl
