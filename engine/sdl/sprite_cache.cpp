/*
 * Stores rasterised pictures as raw 4-byte pixels, one file per key, and reads them back.
 * sprite_key gives the key that load and store both turn into a file name, and load checks the
 * header that store wrote before it makes a surface. A failed read or write is not reported as an
 * error: load returns null and store gives up quietly.
 */
#include "engine/sdl/sprite_cache.hpp"

#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace eng::sdl {
namespace {

// What an entry starts with: a mark, then width, height and SDL pixel format.
constexpr std::uint32_t kMagic = 0x31434653;  // "SFC1"
constexpr int kMaxSide = 16384;

std::uint64_t fnv1a(std::uint64_t h, const void* data, std::size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < n; ++i) {
    h ^= p[i];
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace

std::uint64_t sprite_key(std::string_view svg, int w, int h) {
  const int header[] = {w, h, SDL_IMAGE_MAJOR_VERSION, SDL_IMAGE_MINOR_VERSION,
                        SDL_IMAGE_PATCHLEVEL};
  // The size and SDL_image version are hashed first and the drawing continues from that value, so
  // one SVG at 64 x 64 and at 128 x 128 gets separate keys.
  std::uint64_t key = fnv1a(14695981039346656037ull, header, sizeof header);
  return fnv1a(key, svg.data(), svg.size());
}

std::filesystem::path SpriteCache::file(std::uint64_t key) const {
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.px", static_cast<unsigned long long>(key));
  return dir_ / name;
}

SurfacePtr SpriteCache::load(std::uint64_t key) const {
  if (dir_.empty()) return nullptr;
  std::ifstream in(file(key), std::ios::binary);
  std::uint32_t head[4] = {};
  if (!in.read(reinterpret_cast<char*>(head), sizeof head) || head[0] != kMagic) return nullptr;
  const int w = static_cast<int>(head[1]), h = static_cast<int>(head[2]);
  // Checked before allocating, so a damaged header cannot ask for a huge surface; a width above
  // the int range turns negative and is refused here too.
  if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) return nullptr;
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, head[3]));
  if (!s || s->format->BytesPerPixel != 4) return nullptr;
  const auto row = static_cast<std::size_t>(w) * 4;
  for (int y = 0; y < h; ++y) {
    // Rows lie packed in the file, while a surface's pitch may be wider than w * 4, hence the row
    // by row copy.
    if (!in.read(static_cast<char*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch,
                 static_cast<std::streamsize>(row)))
      return nullptr;
  }
  return s;
}

void SpriteCache::store(std::uint64_t key, SDL_Surface& picture) const {
  if (dir_.empty() || picture.format->BytesPerPixel != 4 || SDL_MUSTLOCK(&picture)) return;
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  const std::filesystem::path to = file(key);
  // Several threads and several starts may write at once: each under a name of its own.
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  const std::size_t own =
      std::hash<std::thread::id>{}(std::this_thread::get_id()) ^ static_cast<std::size_t>(now);
  const std::filesystem::path part = to.string() + "." + std::to_string(own) + ".part";
  {
    // The block around this stream closes the file before the rename, which Windows can refuse on
    // an open file.
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    const std::uint32_t head[4] = {kMagic, static_cast<std::uint32_t>(picture.w),
                                   static_cast<std::uint32_t>(picture.h), picture.format->format};
    out.write(reinterpret_cast<const char*>(head), sizeof head);
    const auto row = static_cast<std::streamsize>(picture.w) * 4;
    for (int y = 0; y < picture.h; ++y)
      out.write(
          static_cast<const char*>(picture.pixels) + static_cast<std::size_t>(y) * picture.pitch,
          row);
    // A stream stays failed after a bad write, so this one test covers the header and the rows as
    // well.
    if (!out.flush()) {
      out.close();
      std::filesystem::remove(part, ec);
      return;
    }
  }
  std::filesystem::rename(part, to, ec);
  if (ec) std::filesystem::remove(part, ec);
}

}  // namespace eng::sdl
