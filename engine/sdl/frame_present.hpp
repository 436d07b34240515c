#pragma once
// Showing a drawn frame. A display's swap waits once the driver is a frame or two ahead; on
// SDL's offscreen driver a GL renderer swaps a pbuffer, which neither sends the frame to be
// drawn nor waits for it. The driver would then keep every frame's commands, and the vertices
// and uploads they use, undrawn until something reads the frame back: memory grows with each
// frame, by gigabytes over a long run. There the present waits until the frame is drawn.
#include "engine/sdl/sdl_handles.hpp"

namespace eng::sdl {

// Whether SDL draws on its offscreen video driver.
[[nodiscard]] bool offscreen_driver();

class FramePresent {
 public:
  explicit FramePresent(SDL_Renderer* renderer);
  // Shows what the renderer has drawn; returns once it is drawn where the driver would not
  // otherwise wait.
  void present() const;
  // Whether present() waits for the frame to be drawn.
  [[nodiscard]] bool waits() const { return finish_ != nullptr; }

 private:
  SDL_Renderer* renderer_;
  void (*finish_)() = nullptr;  // glFinish, where present() waits (held as a plain pointer)
};

}  // namespace eng::sdl
