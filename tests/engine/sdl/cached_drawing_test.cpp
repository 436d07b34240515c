// What the SDL back-end keeps from frame to frame: squares of the ground layer, painted once
// and copied after, and the still, turned or tinted sprites the software renderer bakes. Kept
// pictures must show exactly what drawing afresh shows.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/sdl/sdl_draw.hpp"
#include "renderers.hpp"

namespace {

using eng::Entity;
using eng::Kind;
using eng::Vec2;
using eng::World;
using test::Pixel;

const Pixel kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0}, kMagenta{255, 0, 255};
const Pixel kTile{0x33, 0x66, 0x33};

// Pixels of `a` and `b` inside the box that differ by more than `slack`.
int differing(const test::Picture& a, const test::Picture& b, int slack, int left = 0, int top = 0,
              int right = 1280, int bottom = 720) {
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) n += test::near(a.at(x, y), b.at(x, y), slack) ? 0 : 1;
  return n;
}

// Pixels of `a` that match no pixel of `b` at or beside the same place, within a slack that
// lets a turned edge of a frame drawn at twice the size, and brought down for the screenshot,
// differ by a quarter of the way between the tile and a dark piece.
int unmatched(const test::Picture& a, const test::Picture& b) {
  int n = 0;
  for (int y = 0; y < 720; ++y) {
    for (int x = 0; x < 1280; ++x) {
      bool found = false;
      for (int dy = -1; dy <= 1 && !found; ++dy)
        for (int dx = -1; dx <= 1 && !found; ++dx)
          found = x + dx >= 0 && x + dx < 1280 && y + dy >= 0 && y + dy < 720 &&
                  test::near(a.at(x, y), b.at(x + dx, y + dy), 24);
      n += found ? 0 : 1;
    }
  }
  return n;
}

class CachedDrawingTest : public test::RendererTest {
 protected:
  CachedDrawingTest() : RendererTest("cached") { assets.add("sTile", 64, 64, {0, 0}, {"#336633"}); }
};

// The ground pieces of the field, as the world draws them: over square borders, turned,
// faded and tinted. The view starts at (1000, 500); squares meet every 256 units, at x 1024,
// 1280, 1536 ... and at y 512, 768 and 1024.
struct Piece {
  const char* sprite;
  Vec2 pos;
  double angle = 0;
  eng::Color tint = eng::kWhite;
  double alpha = 1;
};
const std::vector<Piece> kPieces{
    {"sTwo", {1536, 1024}},                        // on the corner of four squares
    {"sTwo", {1024, 700}},                         // on a border
    {"sTwo", {1300, 1024}},                        // on a border; changes its frame below
    {"sBar", {1500, 880}, 30},                     // turned across a border
    {"sRed", {1100, 600}, 0, eng::kWhite, 0.5},    // half faded
    {"sWhite", {1200, 600}, 0, eng::kBlack, 0.5},  // a shadow
    {"sBar", {1100, 515}, 200, eng::kGreen, 0.75},
};
const eng::View kView{1000, 500, 1280, 720};

TEST_P(CachedDrawingTest, AKeptSquareShowsWhatDrawingAfreshShowsUntilAPieceChanges) {
  eng::sdl::SdlPlatform sdl(options(), assets.sprites, {});
  World world(sdl.platform());
  world.define(Kind("oPiece").ground().on_create([](World&, Entity& e) { e.set_frame_speed(0); }));
  world.define(Kind("oCrate").sprite("sRed"));
  world.add_scene({"rField", 4000, 2000, kView, {}, {}, "sTile"});
  world.start();
  for (const Piece& p : kPieces) {
    Entity& e = world.create("oPiece", p.pos.x, p.pos.y);
    e.set_sprite(world.sprite(p.sprite));
    e.set_angle(p.angle);
    e.tint = p.tint;
    e.alpha = p.alpha;
  }
  world.create("oCrate", 1700, 900);
  world.step();
  const test::Picture painted = shot(sdl);
  world.step();
  const test::Picture copied = shot(sdl);
  ASSERT_TRUE(painted.loaded() && copied.loaded());
  EXPECT_EQ(differing(painted, copied, 0), 0) << "the kept squares, copied";

  // The same picture drawn straight onto the frame.
  eng::DrawBackend& d = *sdl.platform().draw;
  d.begin_frame(kView);
  d.begin_layer(eng::Layer::World);
  for (double y = 448; y < 1280; y += 64)
    for (double x = 960; x < 2304; x += 64) d.sprite(at("sTile", {x, y}));
  for (const Piece& p : kPieces) {
    auto s = at(p.sprite, p.pos);
    s.angle = p.angle;
    s.tint = p.tint;
    s.alpha = p.alpha;
    d.sprite(s);
  }
  d.sprite(at("sRed", {1700, 900}));
  d.end_frame();
  const test::Picture direct = shot(sdl);
  ASSERT_TRUE(direct.loaded());
  // Renderers place a turned edge a pixel either way depending on where the drawing is cut.
  EXPECT_EQ(unmatched(direct, copied), 0) << "seams or blending of the kept squares";
  EXPECT_EQ(unmatched(copied, direct), 0) << "seams or blending of the kept squares";
  for (const Piece& p : kPieces) {
    if (p.angle != 0) continue;
    const int x = static_cast<int>(p.pos.x - kView.x), y = static_cast<int>(p.pos.y - kView.y);
    EXPECT_EQ(differing(direct, copied, 2, x - 20, y - 20, x + 20, y + 20), 0)
        << "the upright piece at " << p.pos.x << ", " << p.pos.y << ", exactly";
  }
  const Pixel half_red{(255 + kTile.r) / 2, kTile.g / 2, kTile.b / 2};
  EXPECT_TRUE(test::near(copied.at(100, 100), half_red, 3)) << copied.at(100, 100);
  EXPECT_TRUE(test::near(copied.at(536, 524), kGreen)) << "the corner piece";
  EXPECT_TRUE(test::near(copied.at(700, 400), kRed)) << "the crate over the layer";

  // One piece turns to its other frame: it shows the next frame, and nothing else changes.
  world.for_each_entity([&](Entity& e) {
    if (e.pos() == Vec2{1300, 1024}) e.frame = 1;
  });
  world.step();
  const test::Picture changed = shot(sdl);
  ASSERT_TRUE(changed.loaded());
  EXPECT_TRUE(test::near(copied.at(300, 524), kGreen));
  EXPECT_TRUE(test::near(changed.at(300, 524), kMagenta)) << changed.at(300, 524);
  EXPECT_EQ(differing(copied, changed, 0) - differing(copied, changed, 0, 292, 516, 308, 532), 0)
      << "only the changed piece differs";
}

TEST_P(CachedDrawingTest, WithoutABackgroundAFadedPieceIsBlendedOnceOverTheGroundColour) {
  eng::sdl::SdlPlatform sdl(options(), assets.sprites, {});
  World world(sdl.platform());
  world.define(
      Kind("oGlass").sprite("sRed").ground().on_create([](World&, Entity& e) { e.alpha = 0.5; }));
  world.add_scene({"rField", 4000, 2000, kView, {}, {{"oGlass", 1100, 600}}});
  world.start();
  const eng::Color g{eng::sdl::kGroundColor.r, eng::sdl::kGroundColor.g, eng::sdl::kGroundColor.b};
  const Pixel half_red{(255 + g.r) / 2, g.g / 2, g.b / 2};
  for (int f = 0; f < 2; ++f) {
    world.step();
    const test::Picture p = shot(sdl);
    ASSERT_TRUE(p.loaded());
    EXPECT_TRUE(test::near(p.at(100, 100), half_red, 3)) << "frame " << f << ": " << p.at(100, 100);
    EXPECT_TRUE(test::near(p.at(200, 100), test::pixel(g), 1)) << "the bare ground";
  }
}

TEST_P(CachedDrawingTest, ASquareIsPaintedAgainOnlyWhenItsVersionChangesOrItsPictureIsLost) {
  eng::sdl::SdlPlatform sdl(options(), assets.sprites, {});
  eng::DrawBackend& d = *sdl.platform().draw;
  int paints = 0, unseen = 0;
  auto frame = [&](std::uint64_t version) {
    d.begin_frame({0, 0, 1280, 720});
    d.begin_layer(eng::Layer::World);
    d.cached_layer({0, 0, 0}, {0, 0, 512, 512}, version, [&](eng::Canvas& c) {
      ++paints;
      c.rect({0, 0, 512, 512}, version == 1 ? eng::Color{255, 0, 0} : eng::Color{0, 0, 255}, 1,
             false);
    });
    d.cached_layer({0, 3, 0}, {1536, 0, 2048, 512}, 1, [&](eng::Canvas&) { ++unseen; });
    d.end_frame();
  };
  auto lose = [](Uint32 type) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
    SDL_FlushEvent(type);
  };
  struct Step {
    const char* what;
    std::function<void()> before;
    std::uint64_t version;
    int paints;
    Pixel shown;
  };
  const std::vector<Step> steps{
      {"first frame", {}, 1, 1, kRed},
      {"the same version", {}, 1, 1, kRed},
      {"a new version", {}, 2, 2, kBlue},
      {"the same again", {}, 2, 2, kBlue},
      {"render targets reset", [&] { lose(SDL_RENDER_TARGETS_RESET); }, 2, 3, kBlue},
      {"device reset", [&] { lose(SDL_RENDER_DEVICE_RESET); }, 2, 4, kBlue},
      {"scene changed", [&] { d.forget_cached_layers(); }, 2, 5, kBlue},
      {"kept once more", {}, 2, 5, kBlue},
  };
  for (const Step& s : steps) {
    if (s.before) s.before();
    frame(s.version);
    EXPECT_EQ(paints, s.paints) << s.what;
    const test::Picture p = shot(sdl);
    ASSERT_TRUE(p.loaded());
    EXPECT_TRUE(test::near(p.at(100, 100), s.shown)) << s.what << ": " << p.at(100, 100);
  }
  EXPECT_EQ(unseen, 0) << "a square outside the view is not painted";
}

TEST_P(CachedDrawingTest, MoreSquaresInViewThanKeptAreAllDrawn) {
  eng::sdl::SdlPlatform sdl(options(), assets.sprites, {});
  eng::DrawBackend& d = *sdl.platform().draw;
  // A view four times the GUI's size holds 10 x 6 squares.
  int paints = 0;
  auto colour = [](int col, int row) {
    return (col + row) % 2 ? eng::Color{0, 0, 255} : eng::Color{255, 0, 0};
  };
  for (int f = 0; f < 2; ++f) {
    paints = 0;
    d.begin_frame({0, 0, 5120, 2880});
    d.begin_layer(eng::Layer::World);
    for (int row = 0; row < 6; ++row) {
      for (int col = 0; col < 10; ++col) {
        const eng::Rect area{col * 512.0, row * 512.0, col * 512.0 + 512, row * 512.0 + 512};
        d.cached_layer({0, col, row}, area, 1, [&](eng::Canvas& c) {
          ++paints;
          c.rect(area, colour(col, row), 1, false);
        });
      }
    }
    d.end_frame();
  }
  EXPECT_GT(paints, 0) << "more squares than kept: some are painted every frame";
  EXPECT_LT(paints, 60) << "the kept ones are not painted again";
  const test::Picture p = shot(sdl);
  ASSERT_TRUE(p.loaded());
  for (int row = 0; row < 6; ++row) {
    for (int col = 0; col < 10; ++col) {
      const int x = col * 128 + 64, y = row * 128 + 64;
      EXPECT_TRUE(test::near(p.at(x, y), test::pixel(colour(col, row))))
          << "square " << col << ", " << row << " is " << p.at(x, y);
    }
  }
}

TEST_P(CachedDrawingTest, StillTurnedAndTintedSpritesLookTheSameFrameAfterFrame) {
  eng::sdl::SdlPlatform sdl(options(), assets.sprites, {});
  eng::DrawBackend& d = *sdl.platform().draw;
  std::vector<eng::SpriteDraw> looks;
  for (int i = 0; i < 12; ++i) {
    auto s = at(i % 2 ? "sBar" : "sTwo", {100.0 + 90 * i, 200.0 + 20 * (i % 3)});
    s.angle = 17.0 * i;
    s.xscale = i % 4 == 3 ? -1.5 : 1;
    s.tint = i % 3 == 0 ? eng::kBlack : eng::kWhite;
    s.alpha = i % 2 ? 0.5 : 1;
    s.frame = i % 2;
    looks.push_back(s);
  }
  std::vector<test::Picture> frames;
  for (int f = 0; f < 3; ++f) {
    d.begin_frame({0, 0, 1280, 720});
    d.begin_layer(eng::Layer::World);
    d.rect({0, 0, 1280, 720}, eng::Color{90, 120, 60}, 1, false);
    for (const auto& s : looks) d.sprite(s);
    d.end_frame();
    frames.push_back(shot(sdl));
    ASSERT_TRUE(frames.back().loaded());
  }
  EXPECT_EQ(differing(frames[0], frames[1], 2), 0) << "the second frame, when looks are kept";
  EXPECT_EQ(differing(frames[1], frames[2], 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Renderers, CachedDrawingTest, ::testing::ValuesIn(test::kScaledSizes),
                         ::testing::PrintToStringParamName());

}  // namespace
