#include "engine/sdl/sprite_textures.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/file_commit.hpp"
#ifdef SF_CHECK_DRAWINGS
#include "engine/svg_check.hpp"
#endif

namespace eng::sdl {
namespace {

[[noreturn]] void fail(const std::string& what, const std::filesystem::path& file) {
  throw std::runtime_error("sprites: " + what + " " + file.string() + ": " + IMG_GetError());
}

// The drawing's text, checked whole.
std::string read_drawing(const std::filesystem::path& file) {
  FileRead svg = read_file(file);
  if (svg.status != FileRead::Status::Read)
    throw std::runtime_error("sprites: cannot read " + file.string() +
                             (svg.status == FileRead::Status::Missing ? "" : ": " + svg.why));
#ifdef SF_CHECK_DRAWINGS
  // A drawing cut short would rasterise to part of itself, or to nothing, without a word.
  if (const auto problem = svg_problem(svg.bytes))
    throw std::runtime_error("sprites: " + file.string() + " is not a whole drawing: " + *problem);
#endif
  return std::move(svg.bytes);
}

// The drawing rasterised at the size its cells ask for, or its picture kept in the cache.
SurfacePtr strip_of(const SpriteInfo& info, const std::string& svg,
                    const std::filesystem::path& file, double scale, const SpriteCache& cache) {
  const int w = static_cast<int>(std::lround(info.cell_w * info.frames * scale));
  const int h = static_cast<int>(std::lround(info.cell_h * scale));
  const std::uint64_t key = sprite_key(svg, w, h);
  if (SurfacePtr kept = cache.load(key); kept && kept->w >= info.frames) return kept;
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) fail("cannot read", file);
  SurfacePtr strip(IMG_LoadSizedSVG_RW(rw, w, h));
  SDL_RWclose(rw);
  if (!strip || strip->w < info.frames || strip->h < 1) fail("cannot rasterise", file);
  // SDL_image keeps the drawing's proportions; a drawing of another shape than its cells is
  // stretched to them.
  if (std::abs(strip->w - w) > 1 || std::abs(strip->h - h) > 1)
    std::fprintf(stderr, "sprites: %s is not %d x %d as the list says; stretched to fit\n",
                 file.string().c_str(), info.cell_w * info.frames, info.cell_h);
  cache.store(key, *strip);
  return strip;
}

// The strips of the catalogue, read, checked and rasterised on as many threads as the machine
// has cores (up to four) while the renderer's thread takes them in the list's order and makes
// textures of them: each strip is freed once uploaded, so few are held at a time. A failure is
// kept with its sprite, so that the first bad file in the list is the one reported, as on one
// thread.
class StripMaker {
 public:
  StripMaker(const SpriteCatalog& catalog, const std::filesystem::path& dir, double scale,
             const SpriteCache& cache)
      : catalog_(catalog),
        dir_(dir),
        scale_(scale),
        cache_(cache),
        n_(static_cast<std::size_t>(catalog.size())),
        strips_(n_),
        errors_(n_),
        done_(n_, 0) {
#ifndef __EMSCRIPTEN__  // no threads on the web: take() rasterises each strip itself
    const unsigned workers = std::min(4u, std::max(1u, std::thread::hardware_concurrency()));
    for (unsigned t = 0; t < workers; ++t) threads_.emplace_back([this] { work(); });
#endif
  }
  ~StripMaker() {
    stop_ = true;
    for (std::thread& t : threads_) t.join();
  }
  StripMaker(const StripMaker&) = delete;
  StripMaker& operator=(const StripMaker&) = delete;

  // Strip i, waiting for it; rethrows its failure.
  SurfacePtr take(std::size_t i) {
    if (threads_.empty()) return make(i);
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [&] { return done_[i] != 0; });
    if (errors_[i]) std::rethrow_exception(errors_[i]);
    return std::move(strips_[i]);
  }

 private:
  SurfacePtr make(std::size_t i) const {
    const SpriteInfo& info = catalog_.info(static_cast<SpriteId>(i));
    const auto file = dir_ / info.file;
    return strip_of(info, read_drawing(file), file, scale_, cache_);
  }
  void work() {
    for (std::size_t i = next_++; i < n_ && !stop_; i = next_++) {
      SurfacePtr strip;
      std::exception_ptr error;
      try {
        strip = make(i);
      } catch (...) {
        error = std::current_exception();
      }
      {
        const std::lock_guard lock(mutex_);
        strips_[i] = std::move(strip);
        errors_[i] = error;
        done_[i] = 1;
      }
      ready_.notify_all();
    }
  }

  const SpriteCatalog& catalog_;
  const std::filesystem::path& dir_;
  double scale_;
  const SpriteCache& cache_;
  std::size_t n_;
  std::vector<SurfacePtr> strips_;
  std::vector<std::exception_ptr> errors_;
  std::vector<char> done_;
  std::atomic<std::size_t> next_{0};
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::condition_variable ready_;
  std::vector<std::thread> threads_;  // last: they start once all the above is made
};

// Pictures of an eighth of a megapixel or more in one frame, half a megabyte each or more:
// the title, the credits and the prize wheel's.
constexpr long long kLargePicture = 1 << 17;

TexturePtr texture_of(SDL_Renderer* renderer, SDL_Surface* surface,
                      const std::filesystem::path& file) {
  TexturePtr t(SDL_CreateTextureFromSurface(renderer, surface));
  if (!t) fail("cannot make a texture of", file);
  SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
  return t;
}

}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, const SpriteCatalog& catalog,
                               const std::filesystem::path& dir, double scale, bool rasterise_now,
                               const std::filesystem::path& cache_dir)
    : renderer_(renderer), catalog_(catalog), dir_(dir), scale_(scale), cache_(cache_dir) {
  const auto count = static_cast<std::size_t>(catalog.size());
  sprites_.resize(count);
  drawings_.resize(count);
  done_.assign(count, false);
  drawn_.assign(count, false);
  let_go_.assign(count, false);
  for (SpriteId id = 0; id < catalog.size(); ++id) {
    const SpriteInfo& info = catalog.info(id);
    const double far_x = std::max(info.origin.x, info.cell_w - info.origin.x);
    const double far_y = std::max(info.origin.y, info.cell_h - info.origin.y);
    sprites_[static_cast<std::size_t>(id)].reach = std::hypot(far_x, far_y);
  }
  if (rasterise_now) {
    // Textures are made on this thread, the renderer's.
    StripMaker strips(catalog, dir, scale, cache_);
    for (SpriteId id = 0; id < catalog.size(); ++id)
      upload(id, *strips.take(static_cast<std::size_t>(id)));
    return;
  }
  for (SpriteId id = 0; id < catalog.size(); ++id)
    drawings_[static_cast<std::size_t>(id)] = read_drawing(dir / catalog.info(id).file);
}

const SpriteTexture* SpriteTextures::get(SpriteId id) {
  if (id < 0 || id >= static_cast<SpriteId>(sprites_.size())) return nullptr;
  const auto i = static_cast<std::size_t>(id);
  if (!done_[i]) rasterise(id);
  drawn_[i] = true;
  drew_any_ = true;
  return &sprites_[i];
}

bool SpriteTextures::rasterise_next() {
  // A picture let go waits until it is drawn again.
  while (next_ < static_cast<SpriteId>(sprites_.size()) &&
         (done_[static_cast<std::size_t>(next_)] || let_go_[static_cast<std::size_t>(next_)]))
    ++next_;
  if (next_ >= static_cast<SpriteId>(sprites_.size())) return false;
  rasterise(next_);
  return true;
}

bool SpriteTextures::let_go_of_unshown_pictures() {
  // Before anything is drawn (the first scene's start) nothing is known to be unused.
  if (!drew_any_) return false;
  bool any = false;
  for (std::size_t i = 0; i < sprites_.size(); ++i) {
    const SpriteInfo& info = catalog_.info(static_cast<SpriteId>(i));
    const long long frame_px =
        std::llround(info.cell_w * scale_) * std::llround(info.cell_h * scale_);
    if (done_[i] && !drawn_[i] && frame_px >= kLargePicture) {
      sprites_[i].frames.clear();
      done_[i] = false;
      let_go_[i] = true;
      any = true;
    }
  }
  drawn_.assign(drawn_.size(), false);
  drew_any_ = false;
  return any;
}

void SpriteTextures::rasterise(SpriteId id) {
  const auto i = static_cast<std::size_t>(id);
  const SpriteInfo& info = catalog_.info(id);
  // A picture let go is read again: the artist may have changed it meanwhile.
  if (drawings_[i].empty()) drawings_[i] = read_drawing(dir_ / info.file);
  SurfacePtr strip = strip_of(info, drawings_[i], dir_ / info.file, scale_, cache_);
  upload(id, *strip);
  drawings_[i] = std::string();  // its text is of no further use
}

void SpriteTextures::upload(SpriteId id, SDL_Surface& strip) {
  const auto i = static_cast<std::size_t>(id);
  const SpriteInfo& info = catalog_.info(id);
  const auto file = dir_ / info.file;
  SpriteTexture& s = sprites_[i];
  if (info.frames == 1) {
    s.frames.push_back(texture_of(renderer_, &strip, file));
  } else {
    const int cell_w = strip.w / info.frames;
    SDL_SetSurfaceBlendMode(&strip, SDL_BLENDMODE_NONE);
    for (int f = 0; f < info.frames; ++f) {
      const SurfacePtr cell(
          SDL_CreateRGBSurfaceWithFormat(0, cell_w, strip.h, 32, strip.format->format));
      SDL_Rect from{f * cell_w, 0, cell_w, strip.h};
      if (!cell || SDL_BlitSurface(&strip, &from, cell.get(), nullptr) != 0)
        fail("cannot cut the frames of", file);
      s.frames.push_back(texture_of(renderer_, cell.get(), file));
    }
  }
  done_[i] = true;
}

}  // namespace eng::sdl
