// The turrets' art against where the game fires from: every cannon barrel ends where its shells
// leave, so that no shell appears ahead of its barrel or inside it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/sprites.hpp"
#include "game/state/catalogue.hpp"

namespace {

const std::filesystem::path kAssets = SF_SOURCE_ASSETS;

struct Strip {
  SDL_Surface* pixels = nullptr;
  explicit Strip(const std::filesystem::path& file) {
    if (SDL_Surface* s = IMG_Load(file.string().c_str())) {
      pixels = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(s);
    }
  }
  ~Strip() { SDL_FreeSurface(pixels); }
  Strip(const Strip&) = delete;
  Strip& operator=(const Strip&) = delete;
  [[nodiscard]] bool opaque(int x, int y) const {
    if (x < 0 || y < 0 || x >= pixels->w || y >= pixels->h) return false;
    const auto* row = static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch;
    return row[4 * x + 3] > 128;
  }
};

// How far ahead of the pivot the art reaches along a barrel's line, in a frame of the strip:
// the furthest opaque pixel within 3 pixels either side of the line (twin guns flank theirs).
double tip_ahead(const Strip& strip, const eng::SpriteInfo& art, int frame, double side) {
  const int left = frame * art.cell_w;
  const int line = static_cast<int>(art.origin.y + side);
  int furthest = -1;
  for (int y = line - 3; y <= line + 3; ++y)
    for (int x = 0; x < art.cell_w; ++x)
      if (strip.opaque(left + x, y)) furthest = std::max(furthest, x);
  return furthest + 1 - art.origin.x;
}

TEST(TurretArt, EveryCannonBarrelEndsWhereItsShellsLeave) {
  const eng::SpriteCatalog sprites = eng::SpriteCatalog::load(kAssets / "sprites.json");
  for (int id = 1; id <= game::kPartCount; ++id) {
    const game::Picture look = game::turret_picture(id, game::PictureUse::Battle);
    const eng::SpriteInfo& art = sprites.info(sprites.id(look.sprite));
    const Strip strip(kAssets / "sprites" / art.file);
    ASSERT_NE(strip.pixels, nullptr) << art.file << ": " << IMG_GetError();
    if (!game::is_premium(id)) {
      // A standard turret fires from the end of its sprite.
      EXPECT_NEAR(tip_ahead(strip, art, look.frame, 0), art.reach_ahead(), 1) << "turret " << id;
      continue;
    }
    for (const game::Barrel& b : game::cannon_pattern(id).barrels) {
      if (b.forward == 0) continue;  // missiles leave their rails at the turret's ring
      EXPECT_NEAR(tip_ahead(strip, art, look.frame, b.side), b.forward, 1)
          << art.name << " barrel at " << b.forward << ", " << b.side;
    }
  }
}

}  // namespace
