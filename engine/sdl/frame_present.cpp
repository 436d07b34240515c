#include "engine/sdl/frame_present.hpp"

#include <SDL_opengl.h>

#include <string_view>

namespace eng::sdl {
namespace {

using GlFinish = void(GLAPIENTRY*)();

}  // namespace

bool offscreen_driver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::string_view(driver) == "offscreen";
}

FramePresent::FramePresent(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  // SDL's GL renderers are "opengl", "opengles2" and "opengles"; the software renderer draws
  // each call as it comes.
  const bool gl = SDL_GetRendererInfo(renderer, &info) == 0 &&
                  std::string_view(info.name).substr(0, 6) == "opengl";
  if (gl && offscreen_driver())
    finish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
}

void FramePresent::present() const {
  SDL_RenderPresent(renderer_);
  // The renderer's context is current: SDL made it so to present.
  if (finish_) reinterpret_cast<GlFinish>(finish_)();
}

}  // namespace eng::sdl
