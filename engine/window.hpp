#pragma once

namespace eng {

// The window the game is shown in, for the options screen. Headless runs have none.
class Window {
 public:
  virtual ~Window() = default;
  // Fills the screen (the desktop's own resolution) or goes back to a window, at once.
  virtual void set_fullscreen(bool on) = 0;
  [[nodiscard]] virtual bool fullscreen() const = 0;
};

}  // namespace eng
