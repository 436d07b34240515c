/*
 * Records a fight as a list of frames plus one painting for each key and version of a ground
 * square, then plays them back through SDL. While recording, each call goes to the newest frame,
 * so begin_frame must come first. On playback, begin_frame sets the origin and scale that px
 * applies to positions, and the Gui layer replaces them. A square that has no texture yet is
 * painted in the middle of a frame by replaying its record into one, with painting_ steering
 * begin_frame and end_frame meanwhile.
 */
#include "minimal_draw.hpp"

#include <algorithm>
#include <cmath>

#include "engine/geometry.hpp"

namespace bench {
namespace {

// A canvas that records what is painted onto it.
class RecordingCanvas final : public eng::Canvas {
 public:
  explicit RecordingCanvas(eng::sdl::FrameRecord& to) : to_(to) {}
  void sprite(const eng::SpriteDraw& s) override { to_.sprite(s); }
  void rect(const eng::Rect& r, eng::Color c, double alpha, bool outline) override {
    to_.rect(r, c, alpha, outline);
  }
  void round_rect(const eng::Rect& r, double radius, eng::Color c, double alpha,
                  bool outline) override {
    to_.round_rect(r, radius, c, alpha, outline);
  }
  void line(eng::Vec2 a, eng::Vec2 b, double width, eng::Color c, double alpha) override {
    to_.line(a, b, width, c, alpha);
  }
  void circle(eng::Vec2 centre, double radius, eng::Color c, double alpha, bool outline) override {
    to_.circle(centre, radius, c, alpha, outline);
  }
  void text(eng::Vec2 pos, std::string_view text, const eng::TextStyle& style) override {
    to_.text(pos, text, style);
  }

 private:
  eng::sdl::FrameRecord& to_;
};

// Alpha 0.5 gives 127.5, rounded to 128. The clamp comes before the narrowing: 1.2 gives 306,
// which would otherwise wrap to 50.
SDL_Color colour(eng::Color c, double alpha) {
  return {c.r, c.g, c.b, static_cast<Uint8>(std::clamp(std::lround(alpha * 255), 0L, 255L))};
}

constexpr SDL_Color kGround{46, 54, 30, 255};

}  // namespace

void FightRecorder::begin_frame(const eng::View& view) {
  out_.frames.emplace_back();
  frame().begin(view);
}

// The frame notes only that the square was shown; what was painted into it is kept apart, so many
// frames can share one painting.
void FightRecorder::cached_layer(eng::ChunkKey key, const eng::Rect& area, std::uint64_t version,
                                 const std::function<void(eng::Canvas&)>& paint) {
  frame().begin_square(key, area, version);
  frame().end_square();
  // A version change adds an entry and leaves the old one, since earlier frames still ask for the
  // old look.
  auto [it, fresh] = out_.squares.try_emplace({key.layer, key.col, key.row, version});
  if (!fresh) return;
  eng::sdl::FrameRecord& square = it->second;
  // The square's own area serves as its view, so a replay puts its top left corner at the
  // texture's.
  square.begin({area.left, area.top, area.width(), area.height()});
  RecordingCanvas canvas(square);
  paint(canvas);
  square.end();
}

// The catalog and the fight are held by reference and the renderer is not owned, so all three must
// outlive this object.
MinimalDraw::MinimalDraw(SDL_Renderer* renderer, const eng::SpriteCatalog& catalog,
                         const std::filesystem::path& assets, const RecordedFight& fight)
    : renderer_(renderer),
      catalog_(catalog),
      fight_(fight),
      sprites_(renderer, catalog, assets / "sprites", 1),
      text_(renderer, assets / "fonts", 1, 4096) {}

void MinimalDraw::begin_frame(const eng::View& view) {
  SDL_SetRenderTarget(renderer_, painting_);
  int w = 0, h = 0;
  if (painting_) {
    SDL_QueryTexture(painting_, nullptr, nullptr, &w, &h);
    // A reused texture still holds its last picture, so an opaque ground covers it before the
    // replay.
    SDL_SetRenderDrawColor(renderer_, kGround.r, kGround.g, kGround.b, 255);
    SDL_RenderClear(renderer_);
  } else {
    SDL_GetRendererOutputSize(renderer_, &w, &h);
  }
  view_ = view;
  ox_ = view.x;
  oy_ = view.y;
  // Pixels per world unit: a 1280 pixel target over a view 640 wide gives 2, so a point 10 right
  // of the view's edge lands at pixel 20.
  sx_ = w / view.w;
  sy_ = h / view.h;
  // SDL blends untextured geometry by the renderer's draw mode; without this, the alpha of shapes
  // would be ignored.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Only the Gui layer changes the mapping, from the view to a fixed screen space, and that holds
// until the next begin_frame.
void MinimalDraw::begin_layer(eng::Layer layer) {
  if (layer != eng::Layer::Gui) return;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  ox_ = oy_ = 0;
  sx_ = w / eng::kGuiWidth;
  sy_ = h / eng::kGuiHeight;
}

void MinimalDraw::end_frame() {
  // A square is painted while its window frame is still under way, so its end must not present.
  if (!painting_) SDL_RenderPresent(renderer_);
}

void MinimalDraw::cached_layer(eng::ChunkKey key, const eng::Rect& area, std::uint64_t version,
                               const std::function<void(eng::Canvas&)>&) {
  const SquareLook look{key.layer, key.col, key.row, version};
  auto it = squares_.find(look);
  if (it == squares_.end()) {
    eng::sdl::TexturePtr t;
    // A spare of another size would still hold the whole square, because begin_frame takes the
    // scale from the texture's real size.
    if (!spare_.empty()) {
      t = std::move(spare_.back());
      spare_.pop_back();
    } else {
      t.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                static_cast<int>(area.width()), static_cast<int>(area.height())));
      // The square is opaque, so its copy simply overwrites. The mode stays with the texture, so
      // spares need no second call.
      SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_NONE);
    }
    // The replay runs begin_frame, which overwrites the mapping and the view; unless they are put
    // back, the rest of the frame would be placed by the square's.
    const auto [saved_ox, saved_oy, saved_sx, saved_sy] = std::tuple{ox_, oy_, sx_, sy_};
    const eng::View saved_view = view_;
    painting_ = t.get();
    fight_.squares.at(look).replay(*this);
    painting_ = nullptr;
    SDL_SetRenderTarget(renderer_, nullptr);
    std::tie(ox_, oy_, sx_, sy_) = std::tuple{saved_ox, saved_oy, saved_sx, saved_sy};
    view_ = saved_view;
    it = squares_.emplace(look, std::move(t)).first;
  }
  const eng::Rect r = px(area);
  // Edges are rounded, not widths, so that neighbours meet. Edges at 10.4, 20.6 and 30.8 become
  // 10, 21 and 31, giving widths 11 and 10 with no gap.
  const SDL_Rect to{static_cast<int>(std::lround(r.left)), static_cast<int>(std::lround(r.top)),
                    static_cast<int>(std::lround(r.right) - std::lround(r.left)),
                    static_cast<int>(std::lround(r.bottom) - std::lround(r.top))};
  SDL_RenderCopy(renderer_, it->second.get(), nullptr, &to);
}

// Keeps the textures for reuse, so the next pass repaints squares without creating them again.
void MinimalDraw::forget_cached_layers() {
  for (auto& [look, t] : squares_) spare_.push_back(std::move(t));
  squares_.clear();
}

void MinimalDraw::sprite(const eng::SpriteDraw& s) {
  const eng::sdl::SpriteTexture* tex = sprites_.get(s.sprite);
  if (!tex || tex->frames.empty() || s.alpha <= 0) return;
  const eng::SpriteInfo& info = catalog_.info(s.sprite);
  const auto frames = static_cast<long long>(tex->frames.size());
  // Wraps in both directions: with 5 frames, 6.7 shows frame 1 and -0.5 shows frame 4. The empty
  // check above keeps the divisor from being zero.
  long long f = static_cast<long long>(std::floor(s.frame)) % frames;
  if (f < 0) f += frames;
  const double c = eng::dcos(s.angle), sn = eng::dsin(s.angle);
  // Corner offsets from the origin: a cell 32 wide with origin 8 and scale 2 spans -16 to 48. A
  // negative scale mirrors it about the origin.
  const double xs[2] = {-info.origin.x * s.xscale, (info.cell_w - info.origin.x) * s.xscale};
  const double ys[2] = {-info.origin.y * s.yscale, (info.cell_h - info.origin.y) * s.yscale};
  const eng::Vec2 at = px(s.pos);
  const SDL_Color col = colour(s.tint, s.alpha);
  static constexpr int kOrder[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  static constexpr float kUv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    const double x = xs[kOrder[i][0]], y = ys[kOrder[i][1]];
    // A quarter turn (c = 0, sn = 1) takes (10, 0) to (0, -10), upward on screen. The view's scale
    // comes after the rotation, so it stretches along the screen's axes.
    v[i] = {{static_cast<float>(at.x + (x * c + y * sn) * sx_),
             static_cast<float>(at.y + (-x * sn + y * c) * sy_)},
            col,
            {kUv[i][0], kUv[i][1]}};
  }
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, tex->frames[static_cast<std::size_t>(f)].get(), v, 4, kIndices, 6);
}

// Draws whatever corners_ holds, so the caller fills it first. Outlines are given a width of one
// world unit.
void MinimalDraw::shape(bool outline, eng::Color c, double alpha) {
  mesh_.clear();
  if (outline) {
    mesh_.stroke(corners_, static_cast<float>(sx_), colour(c, alpha));
  } else {
    mesh_.fill(corners_, colour(c, alpha));
  }
  if (!mesh_.indices().empty())
    SDL_RenderGeometry(renderer_, nullptr, mesh_.vertices().data(),
                       static_cast<int>(mesh_.vertices().size()), mesh_.indices().data(),
                       static_cast<int>(mesh_.indices().size()));
}

void MinimalDraw::rect(const eng::Rect& r, eng::Color c, double alpha, bool outline) {
  eng::sdl::box_corners(px(r), corners_);
  shape(outline, c, alpha);
}

void MinimalDraw::round_rect(const eng::Rect& r, double radius, eng::Color c, double alpha,
                             bool outline) {
  // Radii and widths use the horizontal scale alone, so a circle stays round even if the two
  // scales differ.
  eng::sdl::round_box_corners(px(r), radius * sx_, corners_);
  shape(outline, c, alpha);
}

void MinimalDraw::line(eng::Vec2 a, eng::Vec2 b, double width, eng::Color c, double alpha) {
  if (eng::sdl::segment_corners(px(a), px(b), width * sx_, corners_)) shape(false, c, alpha);
}

void MinimalDraw::circle(eng::Vec2 centre, double radius, eng::Color c, double alpha,
                         bool outline) {
  eng::sdl::circle_corners(px(centre), radius * sx_, corners_);
  shape(outline, c, alpha);
}

void MinimalDraw::text(eng::Vec2 pos, std::string_view text, const eng::TextStyle& style) {
  // One line or several, each placed as its alignment asks.
  const double skip = text_.line_skip(style.font);
  std::vector<std::string_view> lines;
  // An empty text yields one empty line, and a trailing newline adds another, which counts towards
  // the block's height.
  for (std::size_t from = 0;;) {
    const std::size_t nl = text.find('\n', from);
    lines.push_back(text.substr(from, nl == std::string_view::npos ? nl : nl - from));
    if (nl == std::string_view::npos) break;
    from = nl + 1;
  }
  const eng::Vec2 at = px(pos);
  const double block = skip * static_cast<double>(lines.size());
  // Three lines of skip 20 at y 100 make a block of 60, starting at 100, 70 or 40 for top, middle
  // or bottom. The view's scale moves the text but does not resize it.
  double top = at.y - (style.valign == eng::VAlign::Top      ? 0
                       : style.valign == eng::VAlign::Middle ? block / 2
                                                             : block);
  const SDL_Color col = colour(style.color, style.alpha);
  for (std::string_view l : lines) {
    const eng::sdl::TextLine& line = text_.line(style.font, l);
    if (line.texture) {
      const double left = at.x - (style.halign == eng::HAlign::Left     ? 0
                                  : style.halign == eng::HAlign::Center ? line.w / 2.0
                                                                        : line.w);
      const SDL_Rect to{static_cast<int>(std::round(left)), static_cast<int>(std::round(top)),
                        line.w, line.h};
      // The colour stays set on the texture, so it is set again before every copy.
      SDL_SetTextureColorMod(line.texture, col.r, col.g, col.b);
      SDL_SetTextureAlphaMod(line.texture, col.a);
      SDL_RenderCopy(renderer_, line.texture, nullptr, &to);
    }
    top += skip;
  }
}

}  // namespace bench
