#include "engine/sdl/sprite_textures.hpp"

#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/file_commit.hpp"
#include "engine/svg_check.hpp"

namespace eng::sdl {
namespace {

[[noreturn]] void fail(const std::string& what, const std::filesystem::path& file) {
  throw std::runtime_error("sprites: " + what + " " + file.string() + ": " + IMG_GetError());
}

SurfacePtr rasterise(const SpriteInfo& info, const std::filesystem::path& file, double scale) {
  const FileRead svg = read_file(file);
  if (svg.status != FileRead::Status::Read)
    throw std::runtime_error("sprites: cannot read " + file.string() +
                             (svg.status == FileRead::Status::Missing ? "" : ": " + svg.why));
  // A drawing cut short would rasterise to part of itself, or to nothing, without a word.
  if (const auto problem = svg_problem(svg.bytes))
    throw std::runtime_error("sprites: " + file.string() + " is not a whole drawing: " + *problem);
  SDL_RWops* rw = SDL_RWFromConstMem(svg.bytes.data(), static_cast<int>(svg.bytes.size()));
  if (!rw) fail("cannot read", file);
  const int w = static_cast<int>(std::lround(info.cell_w * info.frames * scale));
  const int h = static_cast<int>(std::lround(info.cell_h * scale));
  SurfacePtr strip(IMG_LoadSizedSVG_RW(rw, w, h));
  SDL_RWclose(rw);
  if (!strip || strip->w < info.frames || strip->h < 1) fail("cannot rasterise", file);
  // SDL_image keeps the drawing's proportions; a drawing of another shape than its cells is
  // stretched to them.
  if (std::abs(strip->w - w) > 1 || std::abs(strip->h - h) > 1)
    std::fprintf(stderr, "sprites: %s is not %d x %d as the list says; stretched to fit\n",
                 file.string().c_str(), info.cell_w * info.frames, info.cell_h);
  return strip;
}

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
                               const std::filesystem::path& dir, double scale) {
  sprites_.resize(static_cast<std::size_t>(catalog.size()));
  for (SpriteId id = 0; id < catalog.size(); ++id) {
    const SpriteInfo& info = catalog.info(id);
    const auto file = dir / info.file;
    SurfacePtr strip = rasterise(info, file, scale);
    SpriteTexture& s = sprites_[static_cast<std::size_t>(id)];
    const double far_x = std::max(info.origin.x, info.cell_w - info.origin.x);
    const double far_y = std::max(info.origin.y, info.cell_h - info.origin.y);
    s.reach = std::hypot(far_x, far_y);
    if (info.frames == 1) {
      s.frames.push_back(texture_of(renderer, strip.get(), file));
      continue;
    }
    const int cell_w = strip->w / info.frames;
    SDL_SetSurfaceBlendMode(strip.get(), SDL_BLENDMODE_NONE);
    for (int f = 0; f < info.frames; ++f) {
      const SurfacePtr cell(
          SDL_CreateRGBSurfaceWithFormat(0, cell_w, strip->h, 32, strip->format->format));
      SDL_Rect from{f * cell_w, 0, cell_w, strip->h};
      if (!cell || SDL_BlitSurface(strip.get(), &from, cell.get(), nullptr) != 0)
        fail("cannot cut the frames of", file);
      s.frames.push_back(texture_of(renderer, cell.get(), file));
    }
  }
}

}  // namespace eng::sdl
