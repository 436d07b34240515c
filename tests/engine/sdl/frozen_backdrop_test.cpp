// A scene frozen under an overlay shows as it was, dimmed, behind it; an overlay opened over
// another freezes that one in turn, and closing each brings back what lay under it.
#include <gtest/gtest.h>

#include "engine/sdl/sdl_draw.hpp"
#include "renderers.hpp"

namespace {

using eng::Entity;
using eng::Kind;
using eng::World;
using test::Pixel;

const Pixel kRed{255, 0, 0}, kBlue{0, 0, 255};
constexpr double kDim = 0.4;

Pixel dimmed(Pixel p, double k) {
  return {static_cast<int>(p.r * k), static_cast<int>(p.g * k), static_cast<int>(p.b * k)};
}

class FrozenBackdropTest : public test::RendererTest {
 protected:
  FrozenBackdropTest() : RendererTest("frozen") {}

  Pixel at(eng::sdl::SdlPlatform& sdl, int x, int y) { return shot(sdl).at(x, y); }
};

// A red crate at GUI (100, 100); panel A paints a blue square at (400, 100), panel B nothing.
TEST_P(FrozenBackdropTest, EachOverlayShowsWhatItFroze) {
  eng::sdl::SdlPlatform sdl(options(), assets.sprites, {});
  World world(sdl.platform());
  world.define(Kind("oCrate").sprite("sRed"));
  world.define(Kind("oPanelA").on_gui_draw([](World& w, Entity&) {
    w.canvas().rect({380, 80, 420, 120}, eng::Color{0, 0, 255}, 1, false);
  }));
  world.define(Kind("oPanelB").on_gui_draw([](World&, Entity&) {}));
  world.add_scene({"rField", 2000, 2000, {0, 0, 1280, 720}, {}, {}, ""});
  world.start();
  Entity& crate = world.create("oCrate", 100, 100);
  world.step();
  EXPECT_TRUE(test::near(at(sdl, 100, 100), kRed));

  Entity& a = world.create("oPanelA", 0, 0);
  world.deactivate_all_except(&a);
  world.step();
  EXPECT_FALSE(crate.active());
  EXPECT_TRUE(test::near(at(sdl, 100, 100), dimmed(kRed, kDim), 6)) << "the frozen crate, dimmed";
  EXPECT_TRUE(test::near(at(sdl, 400, 100), kBlue)) << "the overlay, live";

  Entity& b = world.create("oPanelB", 0, 0);
  world.deactivate_all_except(&b);
  world.step();
  EXPECT_TRUE(test::near(at(sdl, 100, 100), dimmed(kRed, kDim * kDim), 6));
  EXPECT_TRUE(test::near(at(sdl, 400, 100), dimmed(kBlue, kDim), 6)) << "the first overlay, frozen";

  // B closes and wakes only what it froze: A over its own backdrop again.
  world.remove(b);
  world.activate(a);
  world.step();
  EXPECT_TRUE(test::near(at(sdl, 100, 100), dimmed(kRed, kDim), 6));
  EXPECT_TRUE(test::near(at(sdl, 400, 100), kBlue));

  world.activate_all();
  world.remove(a);
  world.step();
  EXPECT_TRUE(test::near(at(sdl, 100, 100), kRed)) << "awake again";
}

INSTANTIATE_TEST_SUITE_P(Renderers, FrozenBackdropTest, ::testing::ValuesIn(test::kScaledSizes),
                         ::testing::PrintToStringParamName());

}  // namespace
