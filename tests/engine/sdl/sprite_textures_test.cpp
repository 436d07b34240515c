// Start-up's sprites: a drawing that is missing or cut short stops the game with its name,
// whether the sprites are rasterised at the start or left for later (as a page does); left for
// later, they draw the same.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "offscreen.hpp"
#include "test_assets.hpp"

namespace {

eng::sdl::Options offscreen(const std::filesystem::path& assets, bool later = false) {
  eng::sdl::Options o = test::offscreen_options(assets, "");
  o.sprites_later = later;
  return o;
}

// sRed and both frames of sTwo, drawn and read back.
test::Picture draw_some(eng::sdl::SdlPlatform& sdl, const test::TestAssets& assets,
                        test::Screenshots& shots) {
  eng::DrawBackend& d = *sdl.platform().draw;
  d.begin_frame({0, 0, 1280, 720});
  d.begin_layer(eng::Layer::World);
  d.sprite(test::sprite_at(assets.sprites, "sRed", {100, 100}));
  for (int f = 0; f < 2; ++f) {
    auto two = test::sprite_at(assets.sprites, "sTwo", {200 + 40.0 * f, 100});
    two.frame = f;
    d.sprite(two);
  }
  d.end_frame();
  return shots.take(sdl);
}

}  // namespace

TEST(SpriteTextures, ADrawingMissingOrCutShortStopsStartUpNamingIt) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> damage;
  };
  const std::vector<Case> cases{
      {"cut in the middle",
       [](const std::filesystem::path& svg) {
         const std::string whole = test::strip_svg(32, 32, {"#ff0000"});
         test::write_file(svg, whole.substr(0, whole.size() / 2));
       }},
      {"cut before its closing tag",
       [](const std::filesystem::path& svg) {
         const std::string whole = test::strip_svg(32, 32, {"#ff0000"});
         test::write_file(svg, whole.substr(0, whole.size() - 6));
       }},
      {"missing", [](const std::filesystem::path& svg) { std::filesystem::remove(svg); }},
  };
  for (const Case& c : cases) {
    for (const bool later : {false, true}) {
      test::TestAssets assets("sprite_textures");
      const auto svg = assets.dir / "sprites" / "sRed.svg";
      c.damage(svg);
      try {
        eng::sdl::SdlPlatform sdl(offscreen(assets.dir, later), assets.sprites, {});
        ADD_FAILURE() << c.what << (later ? ", later" : "") << ": started";
      } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(svg.string()), std::string::npos)
            << c.what << ": " << e.what();
      }
    }
  }
  test::TestAssets whole("sprite_textures");
  EXPECT_NO_THROW(eng::sdl::SdlPlatform(offscreen(whole.dir), whole.sprites, {}));
}

TEST(SpriteTextures, LeftForLaterTheyDrawAsAtTheStartAndTheRestArePreparedOneByOne) {
  test::TestAssets assets("sprite_textures_later");
  test::Screenshots shots(assets.dir);
  std::optional<test::Picture> at_start;
  {
    eng::sdl::SdlPlatform sdl(offscreen(assets.dir), assets.sprites, {});
    at_start.emplace(draw_some(sdl, assets, shots));
    EXPECT_FALSE(sdl.prepare_sprite()) << "nothing is left for later";
  }
  eng::sdl::SdlPlatform sdl(offscreen(assets.dir, true), assets.sprites, {});
  const test::Picture later = draw_some(sdl, assets, shots);
  for (int y = 0; y < 720; y += 4)
    for (int x = 0; x < 1280; x += 4)
      ASSERT_TRUE(test::near(later.at(x, y), at_start->at(x, y), 0)) << x << "," << y;
  // sRed and sTwo were drawn; sWhite and sBar remain.
  int prepared = 0;
  while (sdl.prepare_sprite()) ++prepared;
  EXPECT_EQ(prepared, 2);
}

TEST(SpriteTextures, ALargePictureTheLastSceneDidNotShowIsLetGoAndDrawnAgainWhenAskedFor) {
  test::TestAssets assets("sprite_textures_let_go");
  // The prize wheel's size.
  assets.add("sBig", 400, 400, {200, 200}, {"#ff0000"});
  test::Screenshots shots(assets.dir);
  eng::sdl::SdlPlatform sdl(offscreen(assets.dir), assets.sprites, {});
  eng::DrawBackend& d = *sdl.platform().draw;
  const auto frame = [&](bool big) {
    d.begin_frame({0, 0, 1280, 720});
    d.begin_layer(eng::Layer::World);
    d.sprite(test::sprite_at(assets.sprites, "sRed", {100, 100}));
    if (big) d.sprite(test::sprite_at(assets.sprites, "sBig", {640, 360}));
    d.end_frame();
    return shots.take(sdl);
  };
  const test::Pixel red{255, 0, 0};
  EXPECT_TRUE(test::near(frame(true).at(640, 360), red));
  // A scene that shows it keeps it: an artist's change is not seen.
  d.forget_cached_layers();
  test::write_file(assets.dir / "sprites" / "sBig.svg", test::strip_svg(400, 400, {"#0000ff"}));
  EXPECT_TRUE(test::near(frame(true).at(640, 360), red));
  // A scene that does not show it lets it go; shown again, it is read and drawn anew, while
  // the small sprite kept draws on.
  d.forget_cached_layers();
  const test::Picture without = frame(false);
  EXPECT_TRUE(test::near(without.at(100, 100), red));
  d.forget_cached_layers();
  const test::Picture again = frame(true);
  EXPECT_TRUE(test::near(again.at(640, 360), test::Pixel{0, 0, 255})) << "not drawn anew";
  EXPECT_TRUE(test::near(again.at(100, 100), red));
}
