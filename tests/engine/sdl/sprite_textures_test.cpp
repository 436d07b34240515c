// Start-up's sprites: a drawing that is missing or cut short stops the game with its name.
#include <gtest/gtest.h>

#include <functional>

#include "engine/sdl/sdl_platform.hpp"
#include "test_assets.hpp"

namespace {

eng::sdl::Options offscreen(const std::filesystem::path& assets) {
  eng::sdl::Options o;
  o.assets = assets;
  o.offscreen = true;
  o.silent = true;
  return o;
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
    test::TestAssets assets("sprite_textures");
    const auto svg = assets.dir / "sprites" / "sRed.svg";
    c.damage(svg);
    try {
      eng::sdl::SdlPlatform sdl(offscreen(assets.dir), assets.sprites, {});
      ADD_FAILURE() << c.what << ": started";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(svg.string()), std::string::npos) << c.what << ": " << e.what();
    }
  }
  test::TestAssets whole("sprite_textures");
  EXPECT_NO_THROW(eng::sdl::SdlPlatform(offscreen(whole.dir), whole.sprites, {}));
}
