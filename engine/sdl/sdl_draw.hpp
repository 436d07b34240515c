#pragma once
// Drawing on SDL_Renderer. A frame is drawn straight into the window, inside the letterbox's
// viewport, and the last one is kept call by call so that it can be drawn again for a frozen
// scene or a screenshot. The software renderer does so only where the window holds the frame
// at the output scale; elsewhere it draws 1:1 into a target texture of the GUI size times the
// output scale, then copies it once into the window: through a target of fixed size it places
// rotated copies right whatever the window's shape. Either way the bare ground colour is only
// laid where the ground's squares leave some of the frame.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/draw.hpp"
#include "engine/sdl/baked_sprites.hpp"
#include "engine/sdl/chunk_cache.hpp"
#include "engine/sdl/frame_present.hpp"
#include "engine/sdl/frame_record.hpp"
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
  // Sprites are rasterised at once, or unless `sprites_now`, as SpriteTextures says, and kept
  // in `sprite_cache` (none when empty).
  SdlDraw(SDL_Renderer* renderer, double scale, const SpriteCatalog& catalog,
          const std::filesystem::path& assets, bool sprites_now = true,
          const std::filesystem::path& sprite_cache = {});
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
  // A new scene: the squares kept are painted afresh, the large pictures the last scene did
  // not show are let go (see SpriteTextures), and what the last scene freed goes back to the
  // system, now and again once the new scene has drawn for a second (the renderer frees a
  // texture only once the frames that used it are done, and a scene's first frames paint
  // every square and bring in its sprites and text).
  void forget_cached_layers() override;
  // The last frame becomes the top backdrop: drawn again from its calls into a texture, or,
  // drawn into a texture already, that texture (the frame takes a spare one in its place).
  [[nodiscard]] bool push_backdrop() override;
  void pop_backdrop() override;
  void draw_backdrop(double brightness) override;

  void sprite(const SpriteDraw& s) override;
  void rect(const Rect& r, Color c, double alpha, bool outline) override;
  void round_rect(const Rect& r, double radius, Color c, double alpha, bool outline) override;
  void line(Vec2 a, Vec2 b, double width, Color c, double alpha) override;
  void circle(Vec2 centre, double radius, Color c, double alpha, bool outline) override;
  void text(Vec2 pos, std::string_view text, const TextStyle& style) override;
  [[nodiscard]] const std::vector<DrawnText>& drawn_texts() const override { return texts_; }
  [[nodiscard]] const std::vector<Rect>& drawn_panels() const override { return panels_; }

  // The last frame drawn, at the GUI size (its width x 720). Null on failure.
  [[nodiscard]] SurfacePtr read_frame();
  [[nodiscard]] const TextCache& text_cache() const { return *text_; }
  // Texts drawn `scale` times their size from now on, rasterised at that size.
  void set_text_scale(double scale);
  // Rasterises one more sprite left for later; false once none is left.
  bool rasterise_next_sprite() { return sprites_.rasterise_next(); }

 private:
  // Layer units to target pixels.
  struct Transform {
    double ox = 0, oy = 0, sx = 1, sy = 1;
    [[nodiscard]] Vec2 px(Vec2 p) const { return {(p.x - ox) * sx, (p.y - oy) * sy}; }
    [[nodiscard]] Rect px(const Rect& r) const {
      return {(r.left - ox) * sx, (r.top - oy) * sy, (r.right - ox) * sx, (r.bottom - oy) * sy};
    }
  };
  // What the next frame drawn goes into: the window, the frame texture, or a texture the last
  // frame is drawn again into.
  [[nodiscard]] bool recording() const { return direct_ && !replay_target_; }
  [[nodiscard]] TexturePtr frame_texture() const;
  // Whether the frame texture is there, of the GUI's present size.
  [[nodiscard]] bool frame_fits() const;
  // Draws the last frame again into `target`.
  void replay_into(SDL_Texture* target);
  // Before anything but the ground's squares is drawn on the frame: the bare ground colour
  // where they left some of it.
  void lay_ground_colour();
  void copy_square(SDL_Texture* texture, const SDL_Rect& to, int w, int h);
  void shape(bool outline, SDL_Color color);
  void quad(SDL_Texture* texture, const SDL_FPoint (&corners)[4], SDL_Color color);
  // Paints a square of a cached layer into its texture, then draws on the frame again.
  void paint_chunk(SDL_Texture* texture, const Rect& area,
                   const std::function<void(Canvas&)>& paint);
  // The renderer tells when target textures lose what they held.
  static int SDLCALL watch_resets(void* self, SDL_Event* event);

  SDL_Renderer* renderer_;
  double scale_;  // target pixels per GUI unit that sprites, text and squares are made at
  bool accelerated_;
  bool direct_;       // the last frame went straight into the window
  TexturePtr frame_;  // where the software renderer draws a frame
  FrameRecord record_;
  SDL_Texture* replay_target_ = nullptr;  // while the last frame is drawn again
  SDL_Rect viewport_{};                   // the frame's place in the window, drawn straight into it
  double px_ = 1;                         // target pixels per GUI unit of the frame being drawn
  double gui_w_ = kGuiWidth;              // the GUI's width in the frame being drawn
  double points_per_gui_ = 1;             // window units per GUI unit of that frame
  std::vector<DrawnText> texts_;          // of the last frame drawn live
  std::vector<Rect> panels_;              // likewise
  bool layer_is_gui_ = false;
  std::vector<SDL_Rect> uncovered_;  // of the frame, what no square has covered yet
  bool ground_colour_due_ = false;
  // Frames kept under overlays, the top one last; each holds its frame unless the renderer
  // lost its targets since.
  struct Backdrop {
    TexturePtr texture;
    bool holds = true;
  };
  std::vector<Backdrop> backdrops_;
  const SpriteCatalog& catalog_;
  SpriteTextures sprites_;
  std::filesystem::path fonts_;
  double text_scale_ = 1;
  std::optional<TextCache> text_;
  ShapeMesh mesh_;
  std::vector<SDL_FPoint> corners_;
  Transform layer_;
  Rect visible_;  // what the layer shows, in its own units
  ChunkCache chunks_;
  FramePresent present_;
  std::optional<BakedSprites> baked_;  // on the software renderer
  bool painting_chunk_ = false;        // ground pieces are being painted: none is baked
  bool into_texture_ = false;          // into a square's texture rather than onto the frame
  std::uint64_t frames_ = 0;
  std::uint64_t settle_at_frame_ = 0;  // when the heap is next handed back, if ever
  std::atomic<bool> targets_lost_{false};
};

}  // namespace eng::sdl
