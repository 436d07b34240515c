#include "engine/sdl/sdl_draw.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/sdl/font_dir.hpp"
#include "engine/sdl/heap.hpp"
#include "engine/sdl/letterbox.hpp"

namespace eng::sdl {
namespace {

// Square textures kept: as many as a view of the GUI's widest size can overlap (8 by 4), and no
// more, since each is a quarter megabyte or more; a square the view has just left is painted
// again if it comes back.
constexpr std::size_t squares_across(double span) {
  const auto whole = static_cast<std::size_t>(span / kLayerChunk);
  return whole + (static_cast<double>(whole) * kLayerChunk < span ? 1 : 0) + 1;
}
constexpr std::size_t kKeptChunks = squares_across(kGuiMaxWidth) * squares_across(kGuiHeight);
// A second of frames at the game's pace.
constexpr std::uint64_t kFramesToSettle = 30;
// Baked looks kept: the trees of a view with their shadows, twice over.
constexpr std::size_t kKeptLooks = 512;

SDL_Color sdl_color(Color c, double alpha) {
  const auto a = static_cast<Uint8>(std::clamp(std::lround(alpha * 255), 0L, 255L));
  return {c.r, c.g, c.b, a};
}

// The lines of `text`, split at its line breaks.
std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t from = 0;;) {
    const std::size_t nl = text.find('\n', from);
    lines.push_back(text.substr(from, nl == std::string_view::npos ? nl : nl - from));
    if (nl == std::string_view::npos) return lines;
    from = nl + 1;
  }
}

double align_offset(double size, int where) {
  return where == 0 ? 0 : where == 1 ? size / 2 : size;
}

// What is left of `rects` once `cut` is taken out of them.
void cut_out(std::vector<SDL_Rect>& rects, const SDL_Rect& cut) {
  std::vector<SDL_Rect> left;
  for (const SDL_Rect& r : rects) {
    SDL_Rect in;
    if (!SDL_IntersectRect(&r, &cut, &in)) {
      left.push_back(r);
      continue;
    }
    if (in.y > r.y) left.push_back({r.x, r.y, r.w, in.y - r.y});
    if (in.y + in.h < r.y + r.h) left.push_back({r.x, in.y + in.h, r.w, r.y + r.h - in.y - in.h});
    if (in.x > r.x) left.push_back({r.x, in.y, in.x - r.x, in.h});
    if (in.x + in.w < r.x + r.w) left.push_back({in.x + in.w, in.y, r.x + r.w - in.x - in.w, in.h});
  }
  rects = std::move(left);
}

}  // namespace

SdlDraw::SdlDraw(SDL_Renderer* renderer, double scale, const SpriteCatalog& catalog,
                 const std::filesystem::path& assets, bool sprites_now,
                 const std::filesystem::path& sprite_cache)
    : renderer_(renderer),
      scale_(scale),
      accelerated_(true),
      direct_(true),
      catalog_(catalog),
      sprites_(renderer, catalog, assets / "sprites", scale, sprites_now, sprite_cache),
      fonts_(font_dir(assets)),
      text_(std::in_place, renderer, fonts_, scale),
      chunks_(renderer, kKeptChunks),
      present_(renderer) {
  SDL_RendererInfo info;
  const bool software =
      SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  accelerated_ = !software;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (software) baked_.emplace(renderer_, kKeptLooks);
  SDL_AddEventWatch(&SdlDraw::watch_resets, this);
}

void SdlDraw::set_text_scale(double scale) {
  if (!(scale > 0) || scale == text_scale_) return;
  text_scale_ = scale;
  text_.emplace(renderer_, fonts_, scale_ * scale);
}

TexturePtr SdlDraw::frame_texture() const {
  const int w = static_cast<int>(std::lround(gui_w_ * scale_));
  const int h = static_cast<int>(std::lround(kGuiHeight * scale_));
  TexturePtr t(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
  if (t) SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
  return t;
}

SdlDraw::~SdlDraw() { SDL_DelEventWatch(&SdlDraw::watch_resets, this); }

int SdlDraw::watch_resets(void* self, SDL_Event* event) {
  if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET)
    static_cast<SdlDraw*>(self)->targets_lost_ = true;
  return 0;
}

bool SdlDraw::frame_fits() const {
  int w = 0, h = 0;
  return frame_ && SDL_QueryTexture(frame_.get(), nullptr, nullptr, &w, &h) == 0 &&
         w == std::lround(gui_w_ * scale_) && h == std::lround(kGuiHeight * scale_);
}

void SdlDraw::begin_frame(const View& view) {
  gui_w_ = view.gui_w;
  int w = 0, h = 0;
  if (replay_target_) {
    SDL_SetRenderTarget(renderer_, replay_target_);
    SDL_QueryTexture(replay_target_, nullptr, nullptr, &w, &h);
    px_ = scale_;
  } else {
    ++frames_;
    if (frames_ == settle_at_frame_) give_back_free_memory();
    if (targets_lost_.exchange(false)) {
      chunks_.clear();
      for (Backdrop& b : backdrops_) b.holds = false;
      if (baked_) baked_->clear();
    }
  }
  if (!replay_target_) {
    texts_.clear();
    panels_.clear();
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    int points_w = w, points_h = h;
    if (SDL_Window* window = SDL_RenderGetWindow(renderer_))
      SDL_GetWindowSize(window, &points_w, &points_h);
    points_per_gui_ = letterbox(points_w, points_h, gui_w_).scale;
    const Letterbox box = letterbox(w, h, gui_w_);
    viewport_ = {static_cast<int>(std::lround(box.x)), static_cast<int>(std::lround(box.y)),
                 static_cast<int>(std::lround(gui_w_ * box.scale)),
                 static_cast<int>(std::lround(kGuiHeight * box.scale))};
    // The software renderer draws straight only where the window holds the frame at the
    // scale its sprites are made at; elsewhere it draws into the frame texture, to be scaled.
    const bool at_own_scale = viewport_.w == std::lround(gui_w_ * scale_) &&
                              viewport_.h == std::lround(kGuiHeight * scale_);
    direct_ = accelerated_ || at_own_scale;
    // The screen changed shape: a frame texture of the new size.
    if (!direct_ && !frame_fits()) frame_ = frame_texture();
    if (!frame_) direct_ = true;
  }
  if (recording()) {
    record_.begin(view);
    // Bars only where the frame leaves some of the window.
    if (viewport_.x > 0 || viewport_.y > 0 || viewport_.w < w || viewport_.h < h) {
      SDL_RenderSetViewport(renderer_, nullptr);
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
      SDL_RenderClear(renderer_);
    }
    SDL_RenderSetViewport(renderer_, &viewport_);
    w = viewport_.w;
    h = viewport_.h;
    px_ = viewport_.w / gui_w_;
  } else if (!replay_target_) {
    SDL_SetRenderTarget(renderer_, frame_.get());
    SDL_QueryTexture(frame_.get(), nullptr, nullptr, &w, &h);
    px_ = scale_;
  }
  ground_colour_due_ = true;
  uncovered_.assign(1, SDL_Rect{0, 0, w, h});
  layer_ = {view.x, view.y, px_ * gui_w_ / view.w, px_ * kGuiHeight / view.h};
  visible_ = view.rect();
}

void SdlDraw::lay_ground_colour() {
  if (!ground_colour_due_) return;
  ground_colour_due_ = false;
  if (uncovered_.empty()) return;
  SDL_SetRenderDrawColor(renderer_, kGroundColor.r, kGroundColor.g, kGroundColor.b, 255);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRects(renderer_, uncovered_.data(), static_cast<int>(uncovered_.size()));
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlDraw::replay_into(SDL_Texture* target) {
  replay_target_ = target;
  if (record_.complete()) {
    record_.replay(*this);
  } else {
    begin_frame({});
    end_frame();
  }
  replay_target_ = nullptr;
  SDL_SetRenderTarget(renderer_, nullptr);
}

void SdlDraw::forget_cached_layers() {
  chunks_.clear();
  // Baked looks know their sprite by its texture's address, which a new texture may reuse.
  if (sprites_.let_go_of_unshown_pictures() && baked_) baked_->clear();
  give_back_free_memory();
  settle_at_frame_ = frames_ + kFramesToSettle;
}

bool SdlDraw::push_backdrop() {
  // A frame's texture is made for each overlay and let go with it: several megabytes that an
  // overlay shown once would otherwise hold for the rest of the session.
  TexturePtr next = frame_texture();
  // Without one the frozen scene shows its bare ground, as before.
  if (!next) return false;
  if (direct_) {
    replay_into(next.get());
  } else {
    std::swap(frame_, next);
  }
  backdrops_.push_back({std::move(next), !targets_lost_});
  return true;
}

void SdlDraw::pop_backdrop() {
  if (!backdrops_.empty()) backdrops_.pop_back();
}

void SdlDraw::draw_backdrop(double brightness) {
  if (recording()) record_.backdrop(brightness);
  if (backdrops_.empty() || !backdrops_.back().holds) return;
  SDL_Texture* picture = backdrops_.back().texture.get();
  const auto level = static_cast<Uint8>(std::clamp(std::lround(brightness * 255), 0L, 255L));
  // Copied as it stands, opaque, over the cleared frame.
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(picture, level, level, level);
  SDL_RenderCopy(renderer_, picture, nullptr, nullptr);
  // It covers the whole frame.
  if (ground_colour_due_) uncovered_.clear();
}

void SdlDraw::begin_layer(Layer layer) {
  if (recording()) record_.layer(layer);
  layer_is_gui_ = layer == Layer::Gui;
  if (layer == Layer::Gui) {
    lay_ground_colour();
    visible_ = gui_screen(gui_w_);
    layer_ = {visible_.left, 0, px_, px_};
  }
}

void SdlDraw::end_frame() {
  lay_ground_colour();
  if (replay_target_) return;
  if (direct_) {
    record_.end();
    present_.present();
    // SDL moves touches into the viewport set when they arrive; the event pump places them
    // in the letterbox itself, from the whole window.
    SDL_RenderSetViewport(renderer_, nullptr);
    return;
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const Letterbox box = letterbox(w, h, gui_w_);
  const SDL_FRect to{static_cast<float>(box.x), static_cast<float>(box.y),
                     static_cast<float>(gui_w_ * box.scale),
                     static_cast<float>(kGuiHeight * box.scale)};
  // Bars only where the frame leaves some of the window.
  if (to.x > 0 || to.y > 0 || to.x + to.w < static_cast<float>(w) ||
      to.y + to.h < static_cast<float>(h))
    SDL_RenderClear(renderer_);
  SDL_RenderCopyF(renderer_, frame_.get(), nullptr, &to);
  present_.present();
}

void SdlDraw::cached_layer(ChunkKey key, const Rect& area, std::uint64_t version,
                           const std::function<void(Canvas&)>& paint) {
  if (!area.overlaps(visible_)) return;
  if (recording()) record_.begin_square(key, area, version);
  // Whole pixels on the frame, so that neighbouring squares meet without a seam; at the
  // output's own scale a square is copied pixel for pixel.
  const Rect px = layer_.px(area);
  const int left = static_cast<int>(std::lround(px.left));
  const int top = static_cast<int>(std::lround(px.top));
  const SDL_Rect to{left, top, static_cast<int>(std::lround(px.right)) - left,
                    static_cast<int>(std::lround(px.bottom)) - top};
  const int w = static_cast<int>(std::lround(area.width() * scale_));
  const int h = static_cast<int>(std::lround(area.height() * scale_));
  ChunkCache::Chunk* chunk = nullptr;
  if (replay_target_) {
    // Drawn again: the picture kept of the square, or what was painted of it straight.
    const ChunkCache::Chunk* kept = chunks_.find(key, w, h);
    if (kept && kept->painted && kept->version == version) {
      copy_square(kept->texture.get(), to, w, h);
      return;
    }
  } else {
    chunk = chunks_.take(key, w, h, frames_);
  }
  if (!chunk) {
    // More squares in view than textures kept: this one is painted straight onto the frame.
    if (!paint) return;
    lay_ground_colour();
    SDL_RenderSetClipRect(renderer_, &to);
    painting_chunk_ = true;
    paint(*this);
    painting_chunk_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (recording()) record_.end_square();
    return;
  }
  if (recording()) record_.end_square();
  if (!chunk->painted || chunk->version != version) {
    paint_chunk(chunk->texture.get(), area, paint);
    chunk->version = version;
    chunk->painted = true;
  }
  copy_square(chunk->texture.get(), to, w, h);
}

void SdlDraw::copy_square(SDL_Texture* texture, const SDL_Rect& to, int w, int h) {
  // Set only when it changes: the renderer waits on a texture whose sampling changes.
  const SDL_ScaleMode mode = to.w == w && to.h == h ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
  SDL_ScaleMode now = mode;
  if (SDL_GetTextureScaleMode(texture, &now) != 0 || now != mode)
    SDL_SetTextureScaleMode(texture, mode);
  SDL_RenderCopy(renderer_, texture, nullptr, &to);
  // A square is opaque: where it lies, the ground colour need not be laid first.
  if (ground_colour_due_) cut_out(uncovered_, to);
}

void SdlDraw::paint_chunk(SDL_Texture* texture, const Rect& area,
                          const std::function<void(Canvas&)>& paint) {
  // The layer is the bottom of the frame, so a square starts as the bare ground colour: it
  // is then opaque, and copying it gives the same pixels as painting onto the frame. (Blending
  // onto a transparent texture would keep colours already multiplied by their alpha, and the
  // copy would multiply them again.)
  SDL_SetRenderTarget(renderer_, texture);
  SDL_SetRenderDrawColor(renderer_, kGroundColor.r, kGroundColor.g, kGroundColor.b, 255);
  SDL_RenderClear(renderer_);
  const Transform frame_layer = layer_;
  const Rect frame_visible = visible_;
  layer_ = {area.left, area.top, scale_, scale_};
  visible_ = area;
  painting_chunk_ = into_texture_ = true;
  paint(*this);
  painting_chunk_ = into_texture_ = false;
  layer_ = frame_layer;
  visible_ = frame_visible;
  SDL_SetRenderTarget(renderer_, replay_target_ ? replay_target_
                                 : direct_      ? nullptr
                                                : frame_.get());
  if (direct_ && !replay_target_) SDL_RenderSetViewport(renderer_, &viewport_);
}

void SdlDraw::quad(SDL_Texture* texture, const SDL_FPoint (&corners)[4], SDL_Color color) {
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  const SDL_Vertex v[4] = {{corners[0], color, {0, 0}},
                           {corners[1], color, {1, 0}},
                           {corners[2], color, {1, 1}},
                           {corners[3], color, {0, 1}}};
  SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6);
}

void SdlDraw::sprite(const SpriteDraw& s) {
  if (!into_texture_) {
    if (recording()) record_.sprite(s);
    lay_ground_colour();
  }
  const SpriteTexture* tex = sprites_.get(s.sprite);
  if (!tex || s.alpha <= 0) return;
  // Cheap culling: the circle the sprite can reach at any angle.
  const double reach = tex->reach * std::max(std::abs(s.xscale), std::abs(s.yscale));
  if (s.pos.x + reach < visible_.left || s.pos.x - reach > visible_.right ||
      s.pos.y + reach < visible_.top || s.pos.y - reach > visible_.bottom)
    return;
  const SpriteInfo& info = catalog_.info(s.sprite);
  const auto frames = static_cast<long long>(tex->frames.size());
  const long long f = static_cast<long long>(std::floor(s.frame)) % frames;
  SDL_Texture* texture = tex->frames[static_cast<std::size_t>(f < 0 ? f + frames : f)].get();

  // Cell corners about the origin, scaled (a negative scale mirrors), turned counter-clockwise
  // on screen, in target pixels from the sprite's position.
  const double c = dcos(s.angle), sn = dsin(s.angle);
  const double xs[2] = {-info.origin.x * s.xscale, (info.cell_w - info.origin.x) * s.xscale};
  const double ys[2] = {-info.origin.y * s.yscale, (info.cell_h - info.origin.y) * s.yscale};
  SDL_FPoint around[4];
  const int order[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    const double x = xs[order[i][0]], y = ys[order[i][1]];
    around[i] = {static_cast<float>((x * c + y * sn) * layer_.sx),
                 static_cast<float>((-x * sn + y * c) * layer_.sy)};
  }
  const Vec2 at = layer_.px(s.pos);
  const SDL_FPoint at_px{static_cast<float>(at.x), static_cast<float>(at.y)};
  const SDL_Color color = sdl_color(s.tint, s.alpha);
  const bool upright = std::fmod(s.angle, 360.0) == 0;
  const bool plain = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
  if (baked_ && !painting_chunk_ && !(upright && plain) &&
      baked_->draw(texture, around, color, at_px, frames_))
    return;
  SDL_FPoint corners[4];
  for (int i = 0; i < 4; ++i) corners[i] = {at_px.x + around[i].x, at_px.y + around[i].y};
  // An upright sprite sits on whole pixels, so that it stays as sharp as it was drawn.
  if (upright) {
    const float left = std::min(corners[0].x, corners[1].x);
    const float top = std::min(corners[0].y, corners[2].y);
    const float dx = std::round(left) - left, dy = std::round(top) - top;
    for (SDL_FPoint& p : corners) p = {p.x + dx, p.y + dy};
  }
  quad(texture, corners, color);
}

void SdlDraw::shape(bool outline, SDL_Color color) {
  mesh_.clear();
  if (outline) {
    mesh_.stroke(corners_, static_cast<float>(layer_.sx), color);
  } else {
    mesh_.fill(corners_, color);
  }
  const auto& v = mesh_.vertices();
  const auto& i = mesh_.indices();
  if (!i.empty())
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), i.data(),
                       static_cast<int>(i.size()));
}

void SdlDraw::rect(const Rect& r, Color c, double alpha, bool outline) {
  if (!into_texture_) {
    if (recording()) record_.rect(r, c, alpha, outline);
    lay_ground_colour();
  }
  if (!r.overlaps(visible_) || alpha <= 0) return;
  box_corners(layer_.px(r), corners_);
  shape(outline, sdl_color(c, alpha));
}

void SdlDraw::round_rect(const Rect& r, double radius, Color c, double alpha, bool outline) {
  if (!into_texture_) {
    if (recording()) record_.round_rect(r, radius, c, alpha, outline);
    lay_ground_colour();
    if (layer_is_gui_ && !replay_target_ && !outline && alpha > 0) panels_.push_back(r);
  }
  if (!r.overlaps(visible_) || alpha <= 0) return;
  round_box_corners(layer_.px(r), radius * layer_.sx, corners_);
  shape(outline, sdl_color(c, alpha));
}

void SdlDraw::line(Vec2 a, Vec2 b, double width, Color c, double alpha) {
  if (!into_texture_) {
    if (recording()) record_.line(a, b, width, c, alpha);
    lay_ground_colour();
  }
  const Rect span{std::min(a.x, b.x) - width, std::min(a.y, b.y) - width,
                  std::max(a.x, b.x) + width, std::max(a.y, b.y) + width};
  if (!span.overlaps(visible_) || alpha <= 0) return;
  if (!segment_corners(layer_.px(a), layer_.px(b), width * layer_.sx, corners_)) return;
  shape(false, sdl_color(c, alpha));
}

void SdlDraw::circle(Vec2 centre, double radius, Color c, double alpha, bool outline) {
  if (!into_texture_) {
    if (recording()) record_.circle(centre, radius, c, alpha, outline);
    lay_ground_colour();
  }
  const Rect box{centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
  if (!box.overlaps(visible_) || alpha <= 0) return;
  circle_corners(layer_.px(centre), radius * layer_.sx, corners_);
  shape(outline, sdl_color(c, alpha));
}

void SdlDraw::text(Vec2 pos, std::string_view text, const TextStyle& style) {
  if (!into_texture_) {
    if (recording()) record_.text(pos, text, style);
    lay_ground_colour();
  }
  if (style.alpha <= 0) return;
  const std::vector<std::string_view> lines = split_lines(text);
  // Text is rasterised for the GUI; a zoomed world view scales it.
  const double k = layer_.sx / scale_;
  const double skip = text_->line_skip(style.font) * k;
  const Vec2 at = layer_.px(pos);
  double top =
      at.y - align_offset(skip * static_cast<double>(lines.size()), static_cast<int>(style.valign));
  const SDL_Color color = sdl_color(style.color, style.alpha);
  // What the frame shows of it, in target pixels.
  Rect shown{at.x, top, at.x, top};
  bool any = false;
  for (std::string_view l : lines) {
    const TextLine& line = text_->line(style.font, l);
    if (line.texture) {
      const double w = line.w * k, h = line.h * k;
      double left = at.x - align_offset(w, static_cast<int>(style.halign));
      double y = top;
      if (k == 1) {
        left = std::round(left);
        y = std::round(y);
      }
      shown = any ? Rect{std::min(shown.left, left), std::min(shown.top, y),
                         std::max(shown.right, left + w), std::max(shown.bottom, y + h)}
                  : Rect{left, y, left + w, y + h};
      any = true;
      const auto l0 = static_cast<float>(left), t0 = static_cast<float>(y);
      const auto r0 = static_cast<float>(left + w), b0 = static_cast<float>(y + h);
      quad(line.texture, {{l0, t0}, {r0, t0}, {r0, b0}, {l0, b0}}, color);
    }
    top += skip;
  }
  // Listed where the frame shows some of it, in GUI units.
  const double left = gui_screen(gui_w_).left;
  const Rect seen{shown.left / px_ + left, shown.top / px_, shown.right / px_ + left,
                  shown.bottom / px_};
  if (!any || replay_target_ || into_texture_ || !seen.overlaps(gui_screen(gui_w_))) return;
  const double size =
      kFonts[static_cast<std::size_t>(style.font)].size_px * scale_ * text_scale_ * k / px_;
  texts_.push_back({std::string(text), seen, size, size * points_per_gui_,
                    layer_is_gui_ ? Layer::Gui : Layer::World});
}

SurfacePtr SdlDraw::read_frame() {
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(std::lround(gui_w_)),
                                                static_cast<int>(kGuiHeight), 32,
                                                SDL_PIXELFORMAT_ARGB8888));
  if (!out) return nullptr;
  // A frame drawn straight into the window is drawn again into a texture to be read.
  TexturePtr replayed;
  SDL_Texture* frame = frame_.get();
  if (direct_) {
    replayed = frame_texture();
    if (!replayed) return nullptr;
    replay_into(replayed.get());
    frame = replayed.get();
  }
  // A frame drawn at a higher scale is first brought down to the GUI size.
  TexturePtr small;
  SDL_Texture* source = frame;
  if (scale_ != 1) {
    small.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  out->w, out->h));
    if (!small || SDL_SetRenderTarget(renderer_, small.get()) != 0) return nullptr;
    SDL_RenderCopy(renderer_, frame, nullptr, nullptr);
    source = small.get();
  }
  const bool ok = SDL_SetRenderTarget(renderer_, source) == 0 &&
                  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out->pixels,
                                       out->pitch) == 0;
  SDL_SetRenderTarget(renderer_, nullptr);
  return ok ? std::move(out) : nullptr;
}

}  // namespace eng::sdl
