// Rasterised sprites kept by the hash of their drawing: a kept picture comes back pixel for
// pixel, a changed drawing or size has another key, and a broken entry is no picture.
#include "engine/sdl/sprite_cache.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../../temp_path.hpp"

namespace {

namespace fs = std::filesystem;

struct SpriteCacheTest : ::testing::Test {
  fs::path dir = test::test_temp_path("sprite_cache");
  void SetUp() override { fs::remove_all(dir); }
  void TearDown() override { fs::remove_all(dir); }
};

eng::sdl::SurfacePtr picture(int w, int h) {
  eng::sdl::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
          static_cast<Uint32>(x * 2654435761u ^ y);
  return s;
}

TEST_F(SpriteCacheTest, KeepsPicturesByDrawingAndSize) {
  const eng::sdl::SpriteCache cache(dir);
  const auto key = eng::sdl::sprite_key("<svg/>", 30, 7);
  EXPECT_NE(key, eng::sdl::sprite_key("<svg />", 30, 7));
  EXPECT_NE(key, eng::sdl::sprite_key("<svg/>", 7, 30));
  EXPECT_EQ(cache.load(key), nullptr);
  const auto kept = picture(30, 7);
  cache.store(key, *kept);
  const auto back = cache.load(key);
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->w, 30);
  ASSERT_EQ(back->h, 7);
  EXPECT_EQ(back->format->format, kept->format->format);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 30; ++x)
      ASSERT_EQ(static_cast<Uint32*>(back->pixels)[y * back->pitch / 4 + x],
                static_cast<Uint32*>(kept->pixels)[y * kept->pitch / 4 + x]);
  // Nothing but the entry is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(SpriteCacheTest, ABrokenEntryIsNoPicture) {
  const eng::sdl::SpriteCache cache(dir);
  const auto key = eng::sdl::sprite_key("<svg/>", 16, 16);
  cache.store(key, *picture(16, 16));
  const fs::path entry = fs::directory_iterator(dir)->path();
  fs::resize_file(entry, fs::file_size(entry) - 5);  // cut short, as by a full disk
  EXPECT_EQ(cache.load(key), nullptr);
  std::ofstream(entry, std::ios::binary) << "not a picture at all";
  EXPECT_EQ(cache.load(key), nullptr);
  EXPECT_EQ(eng::sdl::SpriteCache({}).load(key), nullptr);  // no folder: nothing kept
}

}  // namespace
