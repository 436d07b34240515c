// Lines of text are rasterised once while they are in use, and the fonts fit the game's
// panels and buttons.
#include "engine/sdl/text_cache.hpp"

#include <gtest/gtest.h>

#include "engine/sdl/sdl_draw.hpp"
#include "engine/sdl/sdl_platform.hpp"
#include "engine/sdl/sdl_session.hpp"
#include "test_assets.hpp"

namespace {

using eng::Font;

class TextCacheTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared and destroyed in reverse. The session's
  // options read `assets.dir`, so `assets` has to come first, and the session is gone before the
  // folder is deleted.
  test::TestAssets assets{"text"};
  eng::sdl::SdlSession session{test::offscreen_options(assets.dir)};
};

// The `rasterised()` counter shows whether a call was served from the cache: it grows when a line
// is made and stands still when a kept one is handed back.
TEST_F(TextCacheTest, TheSameLineIsRasterisedOnce) {
  eng::sdl::TextCache cache(session.renderer(), assets.dir / "fonts", 1);
  const auto& first = cache.line(Font::F1, "Score: 120");
  EXPECT_NE(first.texture, nullptr);
  EXPECT_GT(first.w, 0);
  cache.line(Font::F1, "Score: 120");
  EXPECT_EQ(cache.rasterised(), 1);
  cache.line(Font::F2, "Score: 120");
  cache.line(Font::F1, "Score: 130");
  EXPECT_EQ(cache.rasterised(), 3) << "another font or another text is another line";
  // Empty text gives a null texture and leaves the counter at 3, so callers must be ready for a
  // line with nothing to draw.
  EXPECT_EQ(cache.line(Font::F1, "").texture, nullptr);
  EXPECT_EQ(cache.rasterised(), 3);
}

TEST_F(TextCacheTest, TheLeastRecentlyUsedLineMakesRoom) {
  // The last argument caps the cache at two lines, so the third distinct text has to push one out.
  eng::sdl::TextCache cache(session.renderer(), assets.dir / "fonts", 1, 2);
  cache.line(Font::F0, "one");
  cache.line(Font::F0, "two");
  cache.line(Font::F0, "one");    // now "two" is the oldest
  cache.line(Font::F0, "three");  // and makes room
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache.rasterised(), 3);
  // "one" was asked for again before "three" came, so it is still held and the count stays at 3.
  // "two" was dropped and has to be made afresh, which brings it to 4.
  cache.line(Font::F0, "one");
  EXPECT_EQ(cache.rasterised(), 3);
  cache.line(Font::F0, "two");
  EXPECT_EQ(cache.rasterised(), 4);
}

TEST_F(TextCacheTest, LinesBeyondThePixelBudgetMakeRoomButTheNewestStays) {
  // A budget of one short line: a long one still draws, and pushes out all before it.
  const long long budget = 40 * 30;
  // The budget is 1200 pixels, while the cap of 512 lines is far above the nine texts used here,
  // so whatever is evicted goes because of pixels.
  eng::sdl::TextCache cache(session.renderer(), assets.dir / "fonts", 1, 512, budget);
  for (const char* figure : {"1", "2", "3", "4", "5", "6", "7", "8"}) {
    cache.line(Font::F1, figure);
    EXPECT_LE(cache.pixels(), budget) << "the ever-changing figures of a HUD pile up";
  }
  EXPECT_LT(cache.size(), 8u);
  // This line alone exceeds the budget. It is kept all the same, because the caller is about to
  // draw the texture it was handed, so `pixels()` may exceed the budget when a single line is
  // held.
  const eng::sdl::TextLine& wide = cache.line(Font::F1, "A line far wider than the budget");
  EXPECT_NE(wide.texture, nullptr);
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_GT(cache.pixels(), budget);
  const long long made = cache.rasterised();
  cache.line(Font::F1, "A line far wider than the budget");
  EXPECT_EQ(cache.rasterised(), made) << "the line kept is drawn again without rasterising";
}

TEST_F(TextCacheTest, AHudDrawnEveryFrameRasterisesItsLinesOnce) {
  eng::SpriteCatalog none;
  eng::sdl::SdlDraw draw(session.renderer(), 1, none, assets.dir);
  for (int frame = 0; frame < 10; ++frame) {
    draw.begin_frame({});
    draw.begin_layer(eng::Layer::Gui);
    draw.text({8, 12}, "Score: 0    Highscore: 500", {Font::F1});
    draw.text({640, 360}, "GREAT JOB!\nBonus Points + 250", {Font::F0});
    draw.end_frame();
  }
  // The score is one line and the two-line message is split at its newline into two, which makes
  // 3. Without reuse, ten frames would give 30.
  EXPECT_EQ(draw.text_cache().rasterised(), 3);
}

// What the frame showed of each text, for the dump: its box and font size in GUI units, and
// that size in window units, on a screen wider than 16:9 and in a window twice the GUI's size.
TEST(DrawnTexts, EachTextIsListedWithItsBoxAndSizes) {
  test::TestAssets assets{"drawn_texts"};
  for (const double scale : {1.0, 2.0}) {
    eng::sdl::SdlSession session{test::offscreen_options(
        assets.dir, "software", static_cast<int>(1560 * scale), static_cast<int>(720 * scale))};
    eng::SpriteCatalog none;
    eng::sdl::SdlDraw draw(session.renderer(), session.output_scale(), none, assets.dir);
    const double f1 = eng::sdl::kFonts[1].size_px;
    eng::View view{0, 0, 3120, 1440, 1560};  // the world at half size
    draw.begin_frame(view);
    draw.begin_layer(eng::Layer::World);
    draw.text({200, 200}, "HP 28", {Font::F1});
    draw.begin_layer(eng::Layer::Gui);
    draw.text({-140, 0}, "Score: 0", {Font::F1});
    draw.text({640, 360}, "GREAT JOB!\nBonus Points + 250", eng::centred(Font::F0, eng::kWhite));
    draw.end_frame();
    const std::vector<eng::DrawnText> texts = draw.drawn_texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "HP 28");
    EXPECT_NEAR(texts[0].box.left, -140 + 100, 1) << "scene x 200 is GUI x -40";
    EXPECT_NEAR(texts[0].size, f1 / 2, 1e-9);
    EXPECT_NEAR(texts[1].box.left, -140, 1e-9);
    EXPECT_NEAR(texts[1].box.top, 0, 1e-9);
    EXPECT_GT(texts[1].box.width(), 40);
    EXPECT_NEAR(texts[1].size, f1, 1e-9);
    EXPECT_NEAR(texts[1].px, f1 * scale, 1e-9);
    // Two lines, centred on the middle: one box over both.
    const eng::Rect both = texts[2].box;
    EXPECT_NEAR((both.left + both.right) / 2, 640, 1);
    EXPECT_NEAR((both.top + both.bottom) / 2, 360, 2);
    EXPECT_GT(both.height(), 2 * eng::sdl::kFonts[0].size_px);
    // The next frame lists its own; large text is a quarter larger, rasterised at its size.
    draw.set_text_scale(1.25);
    draw.begin_frame(view);
    draw.begin_layer(eng::Layer::Gui);
    draw.end_frame();
    EXPECT_TRUE(draw.drawn_texts().empty());
    draw.begin_frame(view);
    draw.begin_layer(eng::Layer::Gui);
    draw.text({-140, 0}, "Score: 0", {Font::F1});
    draw.end_frame();
    ASSERT_EQ(draw.drawn_texts().size(), 1u);
    EXPECT_NEAR(draw.drawn_texts()[0].size, f1 * 1.25, 1e-9);
    EXPECT_NEAR(draw.drawn_texts()[0].box.width(), texts[1].box.width() * 1.25,
                texts[1].box.width() * 0.06);
  }
}

TEST_F(TextCacheTest, TheGameTextsFitTheirBoxes) {
  eng::sdl::TextCache cache(session.renderer(), assets.dir / "fonts", 1);
  struct Case {
    Font font;
    const char* text;
    int room;  // the width the text has inside its box
  };
  const Case table[] = {
      {Font::F0, "BUY", 120},  // labels on 128-wide buttons ("BUY TANK" in two lines)
      {Font::F0, "TANK", 120},
      {Font::F0, "ENGAGE", 120},
      {Font::F0, "SELECT", 120},
      {Font::F0, "GREAT JOB! AREA SECURED!", 496},  // the victory banner
      {Font::F0, "Game Over", 232},
      {Font::F1, "Score: 99999999    Highscore: 99999999    Enemies: 999    Level: 999", 1264},
      {Font::F1, "near road meet up and protect it!", 464},              // the truck notice
      {Font::F2, "Your tank has ran out of FUEL! Do you wish to", 544},  // the offers
      {Font::F2, "No armor! Select a new body or purchase", 560},
      {Font::F2, "Not enough funds/stars", 280},
      {Font::F3, "Enemies include weapon placements, soldiers", 600},  // the briefing
      {Font::F4, "You can still browse the shop, however if you select", 760},
  };
  for (const Case& c : table) EXPECT_LE(cache.line(c.font, c.text).w, c.room) << c.text;
  // The briefing's three lines and the build notice's four fit their 160-high boxes.
  EXPECT_LE(3 * cache.line_skip(Font::F3), 150);
  EXPECT_LE(4 * cache.line_skip(Font::F4), 150);
}

TEST_F(TextCacheTest, AMissingFontIsAClearError) {
  // The bold font goes before the cache is built. The constructor itself must throw, without
  // waiting for a line in that font, and its message must name the file.
  std::filesystem::remove(assets.dir / "fonts" / "DejaVuSans-Bold.ttf");
  try {
    eng::sdl::TextCache cache(session.renderer(), assets.dir / "fonts", 1);
    ADD_FAILURE() << "a missing font was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("DejaVuSans-Bold.ttf"), std::string::npos) << e.what();
  }
}

}  // namespace
