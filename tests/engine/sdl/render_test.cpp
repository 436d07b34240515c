// What the SDL back-end draws, read back from its screenshots: sprites where the view puts
// them, turned, mirrored, tinted and faded; frames; panels; text; and the same picture
// whatever the renderer or the window's shape.
#include <gtest/gtest.h>

#include "engine/sdl/sdl_draw.hpp"
#include "renderers.hpp"

namespace {

using eng::Vec2;
using test::Pixel;

// Taken from the back-end's own constant, so a new ground colour needs no change to the
// expectations.
const Pixel kGround{eng::sdl::kGroundColor.r, eng::sdl::kGroundColor.g, eng::sdl::kGroundColor.b};
const Pixel kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0}, kMagenta{255, 0, 255};
const Pixel kBlack{0, 0, 0}, kWhite{255, 255, 255};

class RenderTest : public test::RendererTest {
 protected:
  RenderTest() : RendererTest("render") {}
};

// The view starts at (1000, 500), so a scene point (1000 + x, 500 + y) shows at GUI (x, y).
TEST_P(RenderTest, SpritesShapesAndTextLandWhereTheyAreDrawn) {
  eng::sdl::SdlPlatform sdl(options(), assets.sprites, {});
  eng::DrawBackend& d = *sdl.platform().draw;
  d.begin_frame({1000, 500, 1280, 720});
  d.begin_layer(eng::Layer::World);
  d.sprite(at("sRed", {1100, 600}));
  auto black = at("sWhite", {1300, 600});
  // The sprite is white so that the tint shows as itself: black here, pure green on the next one.
  black.tint = eng::kBlack;
  d.sprite(black);
  auto green = at("sWhite", {1400, 600});
  green.tint = eng::kGreen;
  d.sprite(green);
  auto shadow = at("sWhite", {1500, 600});
  shadow.tint = eng::kBlack;
  // Half-opaque black leaves half of the ground's colour, which is what half_shadow works out
  // below.
  shadow.alpha = 0.5;
  d.sprite(shadow);
  auto up = at("sBar", {1600, 800});
  // The bar is 64 x 16 with its pivot at the left end, here GUI (600, 300). Turned, it covers y
  // 236 to 300. The probe at (600, 260) lies on it, (640, 300) would be blue if it had not turned,
  // and (600, 340) if it had turned the other way.
  up.angle = 90;  // counter-clockwise: the bar points up the screen
  d.sprite(up);
  auto mirrored = at("sBar", {1900, 800});
  // Mirroring goes about the pivot, not the middle: the bar covers x 836 to 900, so 860 is blue
  // and 940 is ground.
  mirrored.xscale = -1;  // points left
  d.sprite(mirrored);
  auto doubled = at("sRed", {2100, 800});
  doubled.xscale = doubled.yscale = 2;
  d.sprite(doubled);
  // sTwo has two frames, green then magenta. The fraction is dropped and the rest wraps: 1.7 gives
  // 1, 2.2 gives 2 and so 0, and -1 gives 1.
  const std::pair<double, Vec2> frames[] = {
      {1.7, {1100, 1000}}, {2.2, {1200, 1000}}, {-1, {1300, 1000}}};
  for (const auto& [frame, pos] : frames) {
    auto s = at("sTwo", pos);
    s.frame = frame;
    d.sprite(s);
  }
  // From here positions are GUI units, so the view's (1000, 500) is no longer taken off.
  d.begin_layer(eng::Layer::Gui);
  d.round_rect({700, 450, 1000, 650}, 40, eng::kBlack, 1, false);
  d.text({720, 470}, "Steel", {eng::Font::F0, eng::kWhite, 1});
  d.text({1100, 600}, "Front",
         {eng::Font::F1, eng::kYellow, 1, eng::HAlign::Center, eng::VAlign::Middle});
  d.end_frame();

  const test::Picture shot = screenshots.take(sdl);
  ASSERT_TRUE(shot.loaded());
  // The screenshot has the GUI's size whatever the window's, so one table of points serves every
  // setup in the list.
  EXPECT_EQ(shot.width(), 1280);
  EXPECT_EQ(shot.height(), 720);
  struct Expect {
    const char* what;
    int x, y;
    Pixel colour;
  };
  const Pixel half_shadow{kGround.r / 2, kGround.g / 2, kGround.b / 2};
  // Points are GUI positions, kept some way inside or outside an edge. The doubled sprite reaches
  // 32 from its centre and a plain one 16, so a probe at 28 tells them apart; the panel's corner
  // probe is 2 in from both edges, where a square corner would be black.
  const Expect expected[] = {
      {"background", 1200, 40, kGround},
      {"sprite centre", 100, 100, kRed},
      {"sprite corner", 85, 85, kRed},
      {"beside the sprite", 120, 100, kGround},
      {"black tint", 300, 100, kBlack},
      {"green tint", 400, 100, kGreen},
      {"half shadow", 500, 100, half_shadow},
      {"turned bar, above its pivot", 600, 260, kBlue},
      {"turned bar, not to the right", 640, 300, kGround},
      {"turned bar, not below", 600, 340, kGround},
      {"mirrored bar, left of its pivot", 860, 300, kBlue},
      {"mirrored bar, not to the right", 940, 300, kGround},
      {"doubled sprite, 28 from its centre", 1128, 300, kRed},
      {"frame 1.7 shows frame 1", 100, 500, kMagenta},
      {"frame 2.2 wraps to frame 0", 200, 500, kGreen},
      {"frame -1 wraps to frame 1", 300, 500, kMagenta},
      {"panel", 850, 620, kBlack},
      {"panel's rounded corner", 702, 452, kGround},
  };
  for (const Expect& e : expected)
    EXPECT_TRUE(test::near(shot.at(e.x, e.y), e.colour, 12))
        << e.what << " at (" << e.x << ", " << e.y << ") is " << shot.at(e.x, e.y) << ", expected "
        << e.colour;
  // Where each glyph's pixels fall depends on the font and scale, so an area is searched for one
  // close match.
  EXPECT_TRUE(shot.any_in(720, 470, 780, 500, kWhite, 30)) << "white text on the panel";
  EXPECT_TRUE(shot.any_in(1070, 585, 1130, 615, test::pixel(eng::kYellow), 30))
      << "yellow text centred on its point";
  // The wider tolerance makes this check stricter, as fainter yellow counts too; text placed above
  // its point would be caught here.
  EXPECT_FALSE(shot.any_in(1070, 560, 1130, 580, test::pixel(eng::kYellow), 60))
      << "centred text reaches no higher than half a line";
}

TEST_P(RenderTest, OnlyWhatTheViewHoldsIsDrawnAndAZoomedViewScales) {
  eng::sdl::SdlPlatform sdl(options(), assets.sprites, {});
  eng::DrawBackend& d = *sdl.platform().draw;
  // Twice the GUI's size: scene units show at half size.
  d.begin_frame({0, 0, 2560, 1440});
  d.begin_layer(eng::Layer::World);
  d.sprite(at("sRed", {400, 400}));                            // GUI (200, 200), 16 across
  d.circle({1200, 400}, 40, eng::Color{0, 0, 255}, 1, false);  // GUI (600, 200), radius 20
  d.line({2000, 200}, {2000, 600}, 8, eng::kGreen, 1);         // GUI x 1000, 4 wide
  d.end_frame();
  const test::Picture shot = screenshots.take(sdl);
  ASSERT_TRUE(shot.loaded());
  EXPECT_TRUE(test::near(shot.at(200, 200), kRed));
  // At half size the sprite reaches 8 from its centre: 6 away is red and 11 away is ground, though
  // 11 would be red at full size. The circle's probes work alike, with 15 inside the radius of 20
  // and 25 outside it but within the unscaled 40.
  EXPECT_TRUE(test::near(shot.at(194, 194), kRed));
  EXPECT_TRUE(test::near(shot.at(211, 200), kGround)) << "the sprite is drawn at half size";
  EXPECT_TRUE(test::near(shot.at(600, 200), kBlue));
  EXPECT_TRUE(test::near(shot.at(615, 200), kBlue));
  EXPECT_TRUE(test::near(shot.at(625, 200), kGround));
  EXPECT_TRUE(test::near(shot.at(1000, 200), kGreen));
  EXPECT_TRUE(test::near(shot.at(1005, 200), kGround));
}

TEST_P(RenderTest, AWorldDrawsItsEntitiesThroughTheBackEnd) {
  eng::sdl::SdlPlatform sdl(options(), assets.sprites, {});
  eng::World world(sdl.platform());
  world.define(eng::Kind("oCrate").sprite("sRed"));
  world.define(eng::Kind("oHud").on_gui_draw([](eng::World& w, eng::Entity&) {
    w.canvas().rect({0, 0, 1280, 64}, eng::kBlack, 1, false);
  }));
  // The view's corner is (1000, 1000), so the crate at (1640, 1360) shows at GUI (640, 360), while
  // the one at (200, 200) lies outside the view.
  world.add_scene({"rField",
                   4000,
                   2000,
                   {1000, 1000, 1280, 720},
                   {},
                   {{"oCrate", 1640, 1360}, {"oCrate", 200, 200}, {"oHud", 0, 0}}});
  world.start();
  // The step draws the frame as well, so the screenshot needs no begin_frame or end_frame here.
  world.step();
  const test::Picture shot = screenshots.take(sdl);
  ASSERT_TRUE(shot.loaded());
  EXPECT_TRUE(test::near(shot.at(640, 360), kRed)) << "the crate in view, at the GUI centre";
  EXPECT_TRUE(test::near(shot.at(640, 30), kBlack)) << "the GUI band";
  EXPECT_TRUE(test::near(shot.at(640, 200), kGround));
}

INSTANTIATE_TEST_SUITE_P(Renderers, RenderTest, ::testing::ValuesIn(test::kWindowShapes),
                         ::testing::PrintToStringParamName());

TEST(SdlPlatformTest, AMissingOrBrokenSpriteStopsStartUpNamingTheFile) {
  test::TestAssets assets("broken");
  const eng::sdl::Options o = test::offscreen_options(assets.dir);
  // Each catalogue is a copy with one bad entry added, so the good sprites can't be the cause of
  // the error.
  auto missing = assets.sprites;
  missing.add({"sGone", "gone.svg", 8, 8, 1, {4, 4}, {-4, -4, 4, 4}});
  auto broken = assets.sprites;
  test::write_file(assets.dir / "sprites" / "broken.svg", "not a drawing");
  broken.add({"sBroken", "broken.svg", 8, 8, 1, {4, 4}, {-4, -4, 4, 4}});
  for (const auto& [catalog, file] : {std::pair{&missing, "gone.svg"}, {&broken, "broken.svg"}}) {
    try {
      eng::sdl::SdlPlatform sdl(o, *catalog, {});
      // Reached when the constructor returns without throwing; it records the failure and lets the
      // loop go on to the other file.
      ADD_FAILURE() << file << " was accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
    }
  }
}

// The assets are complete, so the renderer's name is the one thing wrong.
TEST(SdlPlatformTest, AnUnknownRendererIsAClearError) {
  test::TestAssets assets("renderer");
  const eng::sdl::Options o = test::offscreen_options(assets.dir, "teletype");
  EXPECT_THROW(eng::sdl::SdlPlatform(o, assets.sprites, {}), std::runtime_error);
}

}  // namespace
