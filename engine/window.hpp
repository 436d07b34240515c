#pragma once

namespace eng {

// The window the game is shown in, for the options screen and the feel of a hit. Headless runs
// have none.
class Window {
 public:
  virtual ~Window() = default;
  // Fills the screen (the desktop's own resolution) or goes back to a window, at once.
  virtual void set_fullscreen(bool on) = 0;
  [[nodiscard]] virtual bool fullscreen() const = 0;
  // Texts are drawn `scale` times their size (1: as made) from the next frame on.
  virtual void set_text_scale(double scale) = 0;
  // A short vibration, `strength` from 0 to 1, for `milliseconds`: a game controller's rumble,
  // or the phone's own in a page. Nothing where there is neither.
  virtual void vibrate(double strength, int milliseconds) = 0;
};

}  // namespace eng
