// On SDL's offscreen driver nothing waits for a display: a GL renderer's present must wait for
// the frame itself, or the driver keeps every frame undrawn and memory grows without end.
#include "engine/sdl/frame_present.hpp"

#include <gtest/gtest.h>

#include <string_view>

#include "engine/sdl/sdl_session.hpp"
#include "test_assets.hpp"

namespace {

std::string_view renderer_name(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "";
}

TEST(FramePresent, OffscreenAGlRendererWaitsForEachFrameAndTheSoftwareOneNeedsNot) {
  test::TestAssets assets{"present"};
  {
    eng::sdl::SdlSession session{test::offscreen_options(assets.dir, "software")};
    ASSERT_TRUE(eng::sdl::offscreen_driver());
    EXPECT_FALSE(eng::sdl::FramePresent(session.renderer()).waits())
        << "the software renderer has drawn each call by the present";
  }
  eng::sdl::SdlSession session{test::offscreen_options(assets.dir, "")};
  const std::string_view name = renderer_name(session.renderer());
  if (name.substr(0, 6) != "opengl") GTEST_SKIP() << "no GL renderer here, only " << name;
  EXPECT_TRUE(eng::sdl::FramePresent(session.renderer()).waits()) << name;
}

}  // namespace
