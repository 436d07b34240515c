#pragma once
#include <optional>
#include <string>
#include <string_view>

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

  // Whether the player can be handed a file and hand one in from here (a browser page: a
  // download and a file chooser). Where not, the rest does nothing.
  [[nodiscard]] virtual bool exchanges_files() const { return false; }
  // Hands the player `text` as a file named `name`.
  virtual void offer_file(std::string_view /*name*/, std::string_view /*text*/) {}
  // Asks the player for a file; take_chosen_file() gives its text once he has chosen one.
  virtual void choose_file() {}
  [[nodiscard]] virtual std::optional<std::string> take_chosen_file() { return std::nullopt; }
};

}  // namespace eng
