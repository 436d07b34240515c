#pragma once
// SDL itself, its image and font libraries, the window and the renderer, opened in that order
// and closed in the reverse.
#include <string>

#include "engine/sdl/sdl_handles.hpp"

namespace eng::sdl {

struct Options;

class SdlSession {
 public:
  // Throws std::runtime_error with one line saying what could not be opened.
  explicit SdlSession(const Options& options);

  [[nodiscard]] SDL_Window* window() const { return window_.get(); }
  [[nodiscard]] SDL_Renderer* renderer() const { return renderer_.get(); }
  // Target pixels per GUI unit: how many pixels the frame fills on this output when the
  // window opens (2 on a high-density display), never below 1.
  [[nodiscard]] double output_scale() const { return output_scale_; }
  // Whether frames are drawn offscreen (asked for, or no video driver started): nobody sees
  // them, so nothing waits for a display.
  [[nodiscard]] bool offscreen() const { return libraries_.offscreen(); }

 private:
  struct Libraries {
    explicit Libraries(const Options& options);
    ~Libraries();
    [[nodiscard]] bool offscreen() const { return offscreen_; }
    Libraries(const Libraries&) = delete;
    Libraries& operator=(const Libraries&) = delete;

   private:
    bool offscreen_ = false;
  };
  Libraries libraries_;
  WindowPtr window_;
  RendererPtr renderer_;
  double output_scale_ = 1;
};

}  // namespace eng::sdl
