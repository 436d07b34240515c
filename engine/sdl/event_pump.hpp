#pragma once
// SDL's events as the game's input: keys by their place on the keyboard, clicks and touches
// as taps and fingers at GUI points, controllers as keys. F11 and Alt+Enter switch full
// screen here and never reach the game. Focus, minimising and the app's trips to the
// background reach it as focus events; a window loses the player's attention only once it has
// had it (an offscreen window never has focus, and a window is hidden and shown again as its
// renderer opens). The window's shape, when it changes, reaches it as a resize of the GUI
// (unless the GUI's width is pinned, as in a replay).
#include <map>
#include <set>
#include <utility>

#include "engine/input.hpp"
#include "engine/sdl/pad_keys.hpp"
#include "engine/sdl/sdl_handles.hpp"

namespace eng::sdl {

class EventPump {
 public:
  // The finger id the held left mouse button uses.
  static constexpr long long kMouseFinger = -1;

  // `gui_follows_window`: the GUI takes the width that fills the window, or keeps the one the
  // game's input gives it.
  explicit EventPump(SDL_Window* window, bool gui_follows_window = true);

  // Feeds every pending event into `input`. False once the window has been closed.
  [[nodiscard]] bool pump(Input& input);
  // Rumbles every open game controller, `strength` from 0 to 1, for `milliseconds`.
  void rumble(double strength, int milliseconds);

 private:
  void handle(const SDL_Event& e, Input& input);
  void key(const SDL_KeyboardEvent& e, Input& input);
  void controller(const SDL_Event& e, Input& input);
  // Focus lost, minimised or hidden: the game loses the player's attention until focus returns.
  void window_event(const SDL_WindowEvent& e, Input& input);
  void lose_focus(Input& input) const;
  void gain_focus(Input& input);
  void toggle_fullscreen();
  // A point in window units (points, not pixels) to GUI units.
  [[nodiscard]] Vec2 gui_point(double x, double y) const;
  [[nodiscard]] Vec2 finger_point(const SDL_TouchFingerEvent& f) const;

  SDL_Window* window_;
  bool gui_follows_window_;
  int gui_w_ = 1280;      // the GUI's width points are placed in
  int asked_gui_w_ = -1;  // the width last asked for
  bool closed_ = false;
  bool mouse_held_ = false;
  bool had_focus_;  // the window has had focus (or the app has come to the foreground) once
  std::set<SDL_Scancode> swallowed_;  // keys whose release the game must not see either
  std::map<SDL_JoystickID, ControllerPtr> controllers_;
  std::map<SDL_JoystickID, std::pair<int, int>> sticks_;  // left stick x, y
  PadKeys pad_keys_;
};

}  // namespace eng::sdl
